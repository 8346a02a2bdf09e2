#pragma once
// Replacing a file without losing it: the new text goes to a temporary file beside the file it
// replaces (".kestavo-<pid>-<n>.tmp") and takes its place only when it is complete; the links
// a name passes through, and which of them may be followed.
#include <functional>
#include <string>
#include <string_view>

// Where a name's new text is written.
struct ReplacingFile {
  int descriptor = -1;
  std::string temporary_path;      // the new file; empty when a device is written directly
  std::string target_path;         // the file replaced (a symbolic link's target)
  bool copy_into_target = false;   // the target has other hard links: copied into, not renamed
};

// The file a name reaches once its symbolic links are followed (at most 40, as the kernel
// does), or the error that stops it: ELOOP, or EACCES for a link that the kernel's
// protected_symlinks rule would not follow (in a world-writable sticky folder, owned by
// neither the folder's owner nor the user who follows it).
struct FollowedName {
  std::string path;
  int error = 0;
};
FollowedName follow_links(const std::string& path);

// Opens the new file for a path whose links are already followed: a temporary file beside a
// plain file or a new name, carrying the target's mode, owner and group; a device itself.
// Removes temporary files of the same pattern left in that folder by processes that are gone.
// Fails with the system's message and `where`; the earlier file is never touched.
ReplacingFile open_replacing(const std::string& path, const std::string& where);

// Puts the complete, closed temporary file in the target's place: renamed onto it, or copied
// into it for a hard-linked target. 0, or the errno of what failed (the temporary file is then
// still there, for discard_replacement()).
int commit_replacement(const ReplacingFile& file);

// Removes the temporary file (its descriptor already closed) and forgets it.
void discard_replacement(const ReplacingFile& file);

// Writes all the bytes at the file's position, after `whole_lines` bytes that end with a line
// end. On a failure (a short write and then an error, or no room at all) a plain file is cut
// back to the last line end written, so that it holds whole lines only. A write that a signal
// interrupts calls on_interrupted (which may end the program by throwing), then goes on. 0, or
// the errno.
int write_whole_lines(int descriptor, std::string_view bytes, long whole_lines,
                      const std::function<void()>& on_interrupted);

// fsync, again when a signal interrupts it; 0 also where a file cannot be flushed by design (a
// device such as /dev/null, a read-only file system), else the errno.
int flush_to_disk(int descriptor);
