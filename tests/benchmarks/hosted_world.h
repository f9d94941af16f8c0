#pragma once

#include <sched.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace lk {

// The server program beside this one, or the one LANTERN_SERVER_PROGRAM names, so that two builds can be compared.
std::string ServerProgram();

// Cores `first` to `last` of the machine, both counted.
cpu_set_t Cores(int first, int last);

// A certificate for the loopback address and its key, of the given kind ("rsa:2048", "ec"), as PEM files.
bool MakeCertificate(const std::string& key_kind, const std::string& certificate, const std::string& key);

// In milliseconds.
double Percentile(std::vector<double> seconds, int percent);

// A world served by the real program on the loopback address, over HTTPS with a key of the given kind ("rsa:2048",
// "ec") or over HTTP, on the given cores or on all. `prepare`, if given, makes the world in its folder first.
class HostedWorld {
 public:
  explicit HostedWorld(const std::string& key_kind, int cores = 0,
                       const std::function<void(const std::string& world_folder)>& prepare = {});
  ~HostedWorld();
  HostedWorld(const HostedWorld&) = delete;
  HostedWorld& operator=(const HostedWorld&) = delete;

  bool IsServing() const { return !url_.empty(); }
  // The processor time the server has spent so far, in seconds, all its threads and the kernel's work for it.
  double ProcessorSeconds() const;
  const std::string& Url() const { return url_; }
  const std::string& Certificate() const { return certificate_; }
  void Signal(int signal) const;
  // The bytes of every file of the world.
  uintmax_t WorldBytes() const;

 private:
  std::string folder_, certificate_, url_;
  pid_t server_ = 0;
};

}  // namespace lk
