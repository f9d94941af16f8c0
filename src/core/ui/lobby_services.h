#pragma once

#include <string>

namespace lk {

// What the shared views ask of the lobby, whose controller derives from this.
class LobbyServices {
 public:
  // Nothing outside the lobby.
  static LobbyServices* Current() { return current_; }

  virtual void ShowToast(const std::string& text, bool isImportant) = 0;
  virtual void SetGDPRAgree() = 0;
  virtual void OpenPrivacyPage() = 0;
  // The backend has granted a purchase.
  virtual void OnPurchseShopItem(const std::string& itemId) = 0;
  virtual const std::string& LoginPhaseText() const = 0;

 protected:
  LobbyServices() { current_ = this; }
  ~LobbyServices() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline LobbyServices* current_ = nullptr;
};

}  // namespace lk
