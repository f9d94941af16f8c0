/*
 * Runs a backend with one world behind an HTTP server until the process is told to stop. main
 * fills Options from the command line, and Serve checks them, opens the world, starts the server
 * and then sleeps in sigwait. SIGINT or SIGTERM wakes it, Serve returns, and destructors take down
 * the server and then the backend.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "base/log.h"
#include "base/page_address.h"
#include "base/random.h"
#include "base/strings.h"
#include "server/backend.h"
#include "server/http_server.h"

namespace {

struct Options {
  std::string listen = "127.0.0.1:8470";
  std::string certificate_file;
  std::string key_file;
  lk::server::BackendOptions backend{
      .data_folder = "lanternkeeps-world", .accept_stand_in_receipts = false, .seed = lk::Random::FreshSeed()};
};

void Serve(const Options& options) {
  // The last colon parts host and port, so a:b:80 gives host a:b and port 80. Without a colon, or
  // with a port that is no number, the port becomes -1 and is refused below; 0 passes.
  const size_t colon = options.listen.rfind(':');
  const int port = colon == std::string::npos ? -1 : lk::ParseInt(options.listen.substr(colon + 1)).value_or(-1);
  if (port < 0 || port > UINT16_MAX) throw std::runtime_error("--listen takes HOST:PORT.");
  if (options.backend.data_folder.empty()) throw std::runtime_error("--data-dir takes a folder.");
  // Every game would refuse to open any other, and show its own notice instead of the operator's.
  if (const std::string& page = options.backend.privacy_page; !page.empty() && !lk::IsPageAddress(page)) {
    throw std::runtime_error("--privacy-page takes an http or https address with a host and no user name, of at most " +
                             std::to_string(lk::kMostPageAddressCharacters) +
                             " characters, without blanks, control characters or marks that turn the text.");
  }

  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Left unblocked, either signal would by default end the process at once, and no destructor
  // would run.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // Must stay above the server: locals are destroyed in reverse order, and the server works on
  // this backend.
  lk::server::Backend backend(options.backend);
  backend.Transact([](lk::server::World&) {});  // A new world is made now, not while its first player waits.
  const lk::server::HttpServer server(backend, options.listen.substr(0, colon), port, options.certificate_file,
                                      options.key_file);
  std::cout << "Serving " << options.backend.data_folder << " at " << server.Url() << std::endl;
  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Hosts one world of Lantern x Keeps for several players.");
  app.add_option("--listen", options.listen, "HOST:PORT to listen on")->capture_default_str();
  app.add_option("--data-dir", options.backend.data_folder, "Where the world is kept")->capture_default_str();
  auto* certificate = app.add_option("--cert", options.certificate_file, "A PEM certificate chain, for HTTPS");
  auto* key = app.add_option("--key", options.key_file, "The certificate's private key");
  // Neither file is accepted without the other, so the server gets both or none.
  certificate->check(CLI::ExistingFile)->needs(key);
  key->check(CLI::ExistingFile)->needs(certificate);
  app.add_flag("--accept-stand-in-receipts", options.backend.accept_stand_in_receipts,
               "Honour purchases from the stand-in store, which makes every cash product free");
  app.add_option("--privacy-page", options.backend.privacy_page,
                 "The address of this world's privacy notice, which players open in place of the game's own");
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
  // Returns from main on a bad option, and also after --help, with the exit code that CLI11
  // chooses.
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
