# The one time every package states, for its files and for its build
# (BREVALON_SOURCE_DATE_EPOCH, seconds since 1970 UTC): not the time of the
# build but that of the source, so that anyone who builds one commit gets the
# same bytes, wherever and whenever they build it. As Debian's tools take it:
#   - SOURCE_DATE_EPOCH from the environment, where it is set;
#   - else the time of the last commit;
#   - else, in a source tree without its history, the release date's
#     midnight (UTC).
# A new commit configures the tree again, so that the time follows it.

# Days from 1970-01-01 to the given day of the proleptic Gregorian calendar,
# counted in eras of 400 years, each 146097 days long, starting in March so
# that the leap day ends a year.
function(brevalon_days_since_1970 variable year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 \
    - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${variable} ${days} PARENT_SCOPE)
endfunction()

# The year, month and day of a date written YYYY-MM-DD, as numbers, into
# <prefix>_year, <prefix>_month and <prefix>_day.
function(brevalon_parse_date prefix iso_date)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${iso_date} is not a date written YYYY-MM-DD")
  endif()
  # A leading "1" keeps "08" and "09" from reading as octal.
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  set(${prefix}_year ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${prefix}_month ${month} PARENT_SCOPE)
  set(${prefix}_day ${day} PARENT_SCOPE)
endfunction()

function(brevalon_release_midnight variable iso_date)
  brevalon_parse_date(date ${iso_date})
  brevalon_days_since_1970(days ${date_year} ${date_month} ${date_day})
  math(EXPR seconds "${days} * 86400")
  set(${variable} ${seconds} PARENT_SCOPE)
endfunction()

# The last commit's time, and the files git changes with every commit and
# checkout, which the tree is configured again after; empty outside a
# checkout.
function(brevalon_last_commit_time variable)
  set(${variable} "" PARENT_SCOPE)
  find_program(BREVALON_GIT git)
  if(NOT BREVALON_GIT OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    return()
  endif()
  execute_process(
    COMMAND ${BREVALON_GIT} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_VARIABLE error)
  execute_process(
    COMMAND ${BREVALON_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse
      --absolute-git-dir
    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE dir_status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT time MATCHES "^[0-9]+$"
     OR NOT dir_status EQUAL 0)
    message(WARNING "git cannot tell the last commit's time (${error}): "
      "the packages take the release date's instead")
    return()
  endif()
  foreach(file IN ITEMS ${git_dir}/HEAD ${git_dir}/logs/HEAD)
    if(EXISTS ${file})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
  endforeach()
  set(${variable} ${time} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BREVALON_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT BREVALON_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${BREVALON_SOURCE_DATE_EPOCH}\", "
      "not a number of seconds since 1970")
  endif()
else()
  brevalon_last_commit_time(BREVALON_SOURCE_DATE_EPOCH)
  if(BREVALON_SOURCE_DATE_EPOCH STREQUAL "")
    brevalon_release_midnight(BREVALON_SOURCE_DATE_EPOCH
      ${BREVALON_RELEASE_DATE})
  endif()
endif()
