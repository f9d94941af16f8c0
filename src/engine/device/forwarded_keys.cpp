/*
 * Listens on the input method's own D-Bus bus for keys it hands back. Connect finds the bus, opens
 * a private connection and subscribes to one signal; Take then drains what has arrived and keeps
 * the presses. Take never reconnects: after a lost connection it returns nothing until Connect is
 * called again.
 */
#include "engine/device/forwarded_keys.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "base/log.h"

namespace lk {
namespace {

constexpr char kInterface[] = "org.freedesktop.IBus.InputContext";
// The bus delivers a broadcast signal only to connections with a matching rule. The interface and
// member here must agree with the test in Take.
constexpr char kRule[] = "type='signal',interface='org.freedesktop.IBus.InputContext',member='ForwardKeyEvent'";
constexpr double kRetrySeconds = 5;
constexpr uint32_t kReleaseMask = 1u << 30;

// The steady clock, so that setting the system's time cannot stretch or skip the wait between
// attempts.
double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The bus's address is in the environment or in a file named after the machine and the display.
std::string BusAddress() {
  if (std::string address = Variable("IBUS_ADDRESS"); !address.empty()) return address;
  std::string display = Variable("DISPLAY");
  if (display.empty()) display = ":0";
  const size_t colon = display.rfind(':');
  if (colon == std::string::npos) return "";
  // ":0.0" gives no host and the number "0", so on X the file name ends in "-unix-0"; "box:1.0"
  // ends in "-box-1". The screen after the dot plays no part.
  std::string host = display.substr(0, colon), number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (host.empty()) host = Variable("XDG_SESSION_TYPE") == "wayland" ? "unix-wayland" : "unix";
  std::string config = Variable("XDG_CONFIG_HOME");
  if (config.empty() && !Variable("HOME").empty()) config = Variable("HOME") + "/.config";
  char* machine = dbus_try_get_local_machine_id(nullptr);
  if (config.empty() || !machine) {
    // The id belongs to the caller and is freed on both ways out; dbus_free accepts null.
    dbus_free(machine);
    return "";
  }
  std::ifstream file(config + "/ibus/bus/" + machine + "-" + host + "-" + number);
  dbus_free(machine);
  constexpr std::string_view kKey = "IBUS_ADDRESS=";
  // A file that could not be opened ends the loop at once, and the address is "".
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(kKey)) return line.substr(kKey.size());
  }
  return "";
}

}  // namespace

ForwardedKeys::~ForwardedKeys() { Close(); }

void ForwardedKeys::Close() {
  if (!connection_) return;
  // libdbus wants a private connection closed before its last reference is dropped. The pointer is
  // cleared as well, so a second Close does nothing.
  dbus_connection_close(connection_);
  dbus_connection_unref(std::exchange(connection_, nullptr));
}

void ForwardedKeys::Connect() {
  if (connection_ && dbus_connection_get_is_connected(connection_)) return;
  Close();
  // Counted from the last attempt, whether or not it found an address: after one at 100 s, calls
  // before 105 s return here. The starting value of tried_at_ lies far enough back to let the
  // first through.
  if (Seconds() - tried_at_ < kRetrySeconds) return;
  tried_at_ = Seconds();
  const std::string address = BusAddress();
  if (address.empty()) return;

  DBusError error;
  dbus_error_init(&error);
  connection_ = dbus_connection_open_private(address.c_str(), &error);
  // The keys are only copied to this connection: the signal that the window library hears is untouched.
  if (connection_) {
    // Losing the bus must not end the game.
    dbus_connection_set_exit_on_disconnect(connection_, false);
    // Registering comes first, as the bus accepts nothing else before it. The rule is added only
    // if that worked, so error is still unset when it is passed again.
    if (dbus_bus_register(connection_, &error)) dbus_bus_add_match(connection_, kRule, &error);
  }
  if (dbus_error_is_set(&error)) {
    std::string line = "ForwardedKeys: the input method's bus did not answer: ";
    Log(line.append(error.message));
    dbus_error_free(&error);
    Close();
  }
}

std::vector<ForwardedKeys::Key> ForwardedKeys::Take() {
  std::vector<Key> keys;
  // A timeout of 0 reads what is there without waiting.
  if (!connection_ || !dbus_connection_read_write(connection_, 0)) return keys;
  while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
    // Releases the message on every way out of the round, the continue included.
    const std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)> owned(message, dbus_message_unref);
    dbus_uint32_t keysym = 0, keycode = 0, state = 0;
    // The bus sends signals of its own too, and arguments of other types make get_args fail; both
    // are skipped.
    if (!dbus_message_is_signal(message, kInterface, "ForwardKeyEvent") ||
        !dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_UINT32, &keycode,
                               DBUS_TYPE_UINT32, &state, DBUS_TYPE_INVALID)) {
      continue;
    }
    // The input method numbers the keys as the kernel does, eight below X.
    if (!(state & kReleaseMask)) keys.push_back({keysym, keycode ? keycode + 8 : 0, state});
  }
  return keys;
}

}  // namespace lk
