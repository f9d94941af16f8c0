#include "hosted_world.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace lk {

std::string ServerProgram() {
  if (const char* named = std::getenv("LANTERN_SERVER_PROGRAM")) return named;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanternkeeps-server").string();
}

cpu_set_t Cores(int first, int last) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  for (int core = first; core <= last; ++core) CPU_SET(core, &cores);
  return cores;
}

bool MakeCertificate(const std::string& key_kind, const std::string& certificate, const std::string& key) {
  const std::string options = key_kind == "ec" ? "ec -pkeyopt ec_paramgen_curve:P-256" : key_kind;
  const std::string make = "openssl req -x509 -newkey " + options + " -nodes -subj /CN=127.0.0.1 -addext " +
                           "subjectAltName=IP:127.0.0.1 -out " + certificate + " -keyout " + key + " 2>/dev/null";
  return std::system(make.c_str()) == 0;
}

double Percentile(std::vector<double> seconds, int percent) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() * percent / 100] * 1000;
}

HostedWorld::HostedWorld(const std::string& key_kind, int cores,
                         const std::function<void(const std::string& world_folder)>& prepare) {
  char folder[] = "/tmp/hosting-benchmark-XXXXXX";
  if (!mkdtemp(folder)) return;
  folder_ = folder;
  if (prepare) prepare(folder_ + "/world");
  std::vector<std::string> arguments{ServerProgram(), "--listen", "127.0.0.1:0", "--data-dir", folder_ + "/world"};
  if (!key_kind.empty()) {
    certificate_ = folder_ + "/certificate.pem";
    const std::string key = folder_ + "/key.pem";
    if (!MakeCertificate(key_kind, certificate_, key)) return;
    arguments.insert(arguments.end(), {"--cert", certificate_, "--key", key});
  }
  int output[2];
  if (pipe(output) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The server's threads inherit the cores of the thread that starts it.
  cpu_set_t mine;
  sched_getaffinity(0, sizeof mine, &mine);
  if (cores > 0) {
    const cpu_set_t its = Cores(0, cores - 1);
    sched_setaffinity(0, sizeof its, &its);
  }
  const bool spawned = posix_spawn(&server_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  sched_setaffinity(0, sizeof mine, &mine);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (!spawned) server_ = 0;
  // "Serving FOLDER at URL"
  FILE* said = fdopen(output[0], "r");
  char line[1024] = {};
  if (spawned && fgets(line, sizeof line, said)) {
    const std::string text(line);
    if (const size_t at = text.rfind(" at "); at != std::string::npos) url_ = text.substr(at + 4, text.size() - at - 5);
  }
  fclose(said);
}

HostedWorld::~HostedWorld() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

double HostedWorld::ProcessorSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(server_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the program's name, which may hold spaces, start with the state; utime and stime are 12th and
  // 13th of them.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 11; ++i) fields >> field;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / double(sysconf(_SC_CLK_TCK));
}

uintmax_t HostedWorld::WorldBytes() const {
  uintmax_t bytes = 0;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder_ + "/world", error)) {
    bytes += file.is_regular_file() ? file.file_size() : 0;
  }
  return bytes;
}

void HostedWorld::Signal(int signal) const { kill(server_, signal); }

}  // namespace lk
