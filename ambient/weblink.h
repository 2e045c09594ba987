#pragma once

#include <QString>

namespace ambient {

// The maker's home page, kept without its scheme.
inline constexpr char kMakerAddress[] = "jox.example.org";

// The longest address, prefix included, that the browser is handed.
inline constexpr int kMaxAddressLength = 255;

// The address as it goes to the browser: "http://" in front unless it holds that already in
// any case; an empty string when it does not fit.
QString browserAddress(const QString& address);

// Opens a web address in the desktop's default browser; true when the desktop accepted it.
// The address goes to the desktop as a URL and never through a shell.
bool openurl(const QString& address);

}  // namespace ambient
