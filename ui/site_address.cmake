# The web site the banner opens. It is compiled into the program as a C string, so a value that
# is not a web address is refused here rather than discovered by a click on the banner.
set(VORLIX_SITE_ADDRESS "https://fr.wikipedia.org/wiki/Pocket_bike" CACHE STRING
  "Web address the banner opens in the user's browser (http:// or https://)")

# A scheme, a host name with an optional port, then an optional path, query or fragment with no
# space, quote or backslash, none of which a web address holds unescaped.
set(vorlix_site_address_pattern
  "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?([/?#][^ \t\r\n\"\\\\]*)?$")
if(NOT VORLIX_SITE_ADDRESS MATCHES "${vorlix_site_address_pattern}")
  message(FATAL_ERROR
    "VORLIX_SITE_ADDRESS is not a web address: \"${VORLIX_SITE_ADDRESS}\". It must start "
    "with http:// or https:// followed by a host name, for example "
    "https://fr.wikipedia.org/wiki/Pocket_bike, and hold no spaces, quotes or backslashes.")
endif()

# Run alone with cmake -P, this file only checks the value.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/site_address.h @ONLY CONTENT
"#pragma once

// The web site the banner opens, set when the program is configured (VORLIX_SITE_ADDRESS).
inline constexpr char kSiteAddress[] = \"@VORLIX_SITE_ADDRESS@\";
")
endif()
