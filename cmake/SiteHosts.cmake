# The site host settings, fixed when the program is built. Each value must be
# a plain DNS host name, and the values must keep their relations to one
# another; configuration stops with a clear message otherwise.
#
# Usable from a project (include) and from script mode (cmake -P), where the
# values come in as -D definitions.

set(LANLING_SITE_HOST_SETTINGS
    MUSIC_HOST OFFICIAL_SITE_HOST GAMES_SITE_HOST
    SECOND_SITE_HOST SECOND_SITE_BARE_HOST PARTNER_SITE_HOST)

set(LANLING_DEFAULT_SECOND_SITE_BARE_HOST "lanling-music.example")
set(LANLING_DEFAULT_SECOND_SITE_HOST "www.lanling-music.example")
set(LANLING_DEFAULT_MUSIC_HOST "mp3.lanling-music.example")
set(LANLING_DEFAULT_OFFICIAL_SITE_HOST "www.lanling-soft.example")
set(LANLING_DEFAULT_GAMES_SITE_HOST "www.lanling-games.example")
set(LANLING_DEFAULT_PARTNER_SITE_HOST "www.lanling-partner.example")

function(lanling_site_host_error setting value why)
  message(FATAL_ERROR "Site host setting ${setting}=\"${value}\": ${why}")
endfunction()

# A host name: dot-separated labels of letters, digits and inner hyphens,
# each 1 to 63 characters, 253 characters in all, no closing dot.
function(lanling_check_host_name setting value)
  string(LENGTH "${value}" length)
  if(length EQUAL 0)
    lanling_site_host_error(${setting} "${value}" "is empty")
  endif()
  if(length GREATER 253)
    lanling_site_host_error(${setting} "${value}" "is longer than 253 characters")
  endif()
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  if(NOT value MATCHES "^${label}(\\.${label})*$")
    lanling_site_host_error(${setting} "${value}"
      "is not a DNS host name (letters, digits and hyphens in dot-separated labels; no scheme, port, path or closing dot)")
  endif()
  string(REPLACE "." ";" labels "${value}")
  foreach(part IN LISTS labels)
    string(LENGTH "${part}" part_length)
    if(part_length GREATER 63)
      lanling_site_host_error(${setting} "${value}" "has a label longer than 63 characters")
    endif()
  endforeach()
endfunction()

# A "www." host of a domain of its own; the domain goes to out_domain, lower case.
function(lanling_require_www setting value out_domain)
  string(TOLOWER "${value}" lower)
  if(NOT lower MATCHES "^www\\.([^.].*)$")
    lanling_site_host_error(${setting} "${value}" "must be the \"www.\" host of a domain of its own")
  endif()
  set(${out_domain} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Host names are compared as DNS compares them, without regard to case.
function(lanling_validate_site_hosts)
  foreach(setting IN LISTS LANLING_SITE_HOST_SETTINGS)
    lanling_check_host_name(${setting} "${${setting}}")
  endforeach()

  string(TOLOWER "${SECOND_SITE_BARE_HOST}" bare)
  string(TOLOWER "${SECOND_SITE_HOST}" second)
  string(TOLOWER "${MUSIC_HOST}" music)
  if(bare MATCHES "^www\\.")
    lanling_site_host_error(SECOND_SITE_BARE_HOST "${SECOND_SITE_BARE_HOST}" "must be the domain alone, with no \"www.\" label in front")
  endif()
  if(NOT second STREQUAL "www.${bare}")
    lanling_site_host_error(SECOND_SITE_HOST "${SECOND_SITE_HOST}" "must be \"www.\" followed by SECOND_SITE_BARE_HOST (\"www.${SECOND_SITE_BARE_HOST}\")")
  endif()
  string(LENGTH ".${bare}" suffix_length)
  string(LENGTH "${music}" music_length)
  math(EXPR prefix_length "${music_length} - ${suffix_length}")
  set(music_ok FALSE)
  if(prefix_length GREATER 0)
    string(SUBSTRING "${music}" ${prefix_length} -1 music_suffix)
    string(SUBSTRING "${music}" 0 ${prefix_length} music_label)
    if(music_suffix STREQUAL ".${bare}" AND NOT music_label MATCHES "\\." AND NOT music_label STREQUAL "www")
      set(music_ok TRUE)
    endif()
  endif()
  if(NOT music_ok)
    lanling_site_host_error(MUSIC_HOST "${MUSIC_HOST}" "must be one label other than \"www\" in front of SECOND_SITE_BARE_HOST (\"<label>.${SECOND_SITE_BARE_HOST}\")")
  endif()

  # The official, games and partner sites each have a domain of their own:
  # none is the second site's domain, and no two are the same.
  set(taken_domains "${bare}")
  set(taken_by SECOND_SITE_BARE_HOST)
  foreach(setting IN ITEMS OFFICIAL_SITE_HOST GAMES_SITE_HOST PARTNER_SITE_HOST)
    lanling_require_www(${setting} "${${setting}}" domain)
    list(FIND taken_domains "${domain}" index)
    if(NOT index EQUAL -1)
      list(GET taken_by ${index} other)
      lanling_site_host_error(${setting} "${${setting}}" "must be the \"www.\" host of a domain of its own, not of the domain of ${other} (\"${${other}}\")")
    endif()
    list(APPEND taken_domains "${domain}")
    list(APPEND taken_by ${setting})
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(setting IN LISTS LANLING_SITE_HOST_SETTINGS)
    if(NOT DEFINED ${setting})
      set(${setting} "${LANLING_DEFAULT_${setting}}")
    endif()
  endforeach()
  lanling_validate_site_hosts()
  message(STATUS "site hosts are valid")
else()
  foreach(setting IN LISTS LANLING_SITE_HOST_SETTINGS)
    set(${setting} "${LANLING_DEFAULT_${setting}}" CACHE STRING "Site host setting ${setting}")
  endforeach()
  lanling_validate_site_hosts()
endif()
