// The private folder: made, registered for the signal handler, removed.
// The handler's removal reads the folder through its open descriptor with
// the getdents64 system call, since opendir(3) allocates and is not
// async-signal-safe.
#include "verilog/private_folder.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// One folder at a time is registered: a run makes one.
constexpr std::size_t path_capacity = 4096;
char registered_path[path_capacity];
volatile sig_atomic_t registered_descriptor = -1;
volatile sig_atomic_t running_process = 0;

bool plain_absolute_path(const char* path) {
  if (path == nullptr || path[0] != '/') return false;
  for (const char* byte = path; *byte != '\0'; ++byte) {
    const char c = *byte;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '/' || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return false;
  }
  return std::strlen(path) < path_capacity - 32;
}

// The folder's paths go into yosys scripts bare, so only plain characters.
std::string temporary_root() {
  const char* root = std::getenv("TMPDIR");
  return plain_absolute_path(root) ? std::string(root) : std::string("/tmp");
}

// The entries of linux_dirent64, as getdents64 lays them out.
struct directory_entry {
  ino64_t inode;
  off64_t offset;
  unsigned short length;
  unsigned char type;
  char name[1];
};

void empty_folder_now(int descriptor) {
  alignas(directory_entry) char buffer[4096];
  for (;;) {
    const long read =
        syscall(SYS_getdents64, descriptor, buffer, sizeof buffer);
    if (read <= 0) return;
    bool removed = false;
    for (long at = 0; at < read;) {
      const auto* entry = reinterpret_cast<const directory_entry*>(buffer + at);
      const char* name = entry->name;
      const bool dots = name[0] == '.' && (name[1] == '\0' ||
                                           (name[1] == '.' && name[2] == '\0'));
      if (!dots && unlinkat(descriptor, name, 0) == 0) removed = true;
      at += entry->length;
    }
    if (removed) lseek(descriptor, 0, SEEK_SET);
  }
}

}  // namespace

bool private_folder::make(std::string& problem) {
  if (made()) return true;
  std::string pattern = temporary_root() + "/orvane-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp makes the folder with mode 0700.
  if (mkdtemp(buffer.data()) == nullptr) {
    problem = std::strerror(errno);
    return false;
  }
  path_ = buffer.data();
  descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::memcpy(registered_path, path_.c_str(), path_.size() + 1);
  registered_descriptor = descriptor_;
  return true;
}

private_folder::~private_folder() {
  if (!made()) return;
  registered_descriptor = -1;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  if (descriptor_ >= 0) close(descriptor_);
}

void note_running_process(int process_id) { running_process = process_id; }

void remove_private_folders_now() {
  const pid_t process = running_process;
  if (process > 0) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }
  const int descriptor = registered_descriptor;
  if (descriptor < 0) return;
  empty_folder_now(descriptor);
  rmdir(registered_path);
}
