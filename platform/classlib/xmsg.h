// The run-time message exception: the base of the class library's own exceptions.
#pragma once

#include <stdexcept>
#include <string>

class xmsg : public std::runtime_error {
  public:
    explicit xmsg(const std::string& text) : std::runtime_error(text), text_(text) {}
    const std::string& why() const { return text_; }

  private:
    std::string text_;
};

// Failures of the class library itself (a window that cannot be created, ...).
class TXOwl : public xmsg {
  public:
    explicit TXOwl(const std::string& text) : xmsg(text) {}
};
