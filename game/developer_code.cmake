# The developer code is typed on the calendar's two hidden targets: the first appends the code's first letter, the
# second its other letter. So the code must be letters of exactly two kinds, or the second target has nothing to type
# (and throws) or some letter can never be typed.

# Sets `out` to why the two targets can't enter `code`, or to "" when they can.
function(developer_code_fault code out)
  set(fault "")
  if(NOT code MATCHES "^[A-Za-z]+$")
    set(fault "it must be made of letters, and not be empty")
  else()
    string(SUBSTRING "${code}" 0 1 first)
    string(REPLACE "${first}" "" rest "${code}")
    if(rest STREQUAL "")
      set(fault "it has only the letter ${first}, and the second target needs another")
    else()
      string(SUBSTRING "${rest}" 0 1 second)
      string(REPLACE "${second}" "" others "${rest}")
      if(NOT others STREQUAL "")
        set(fault "it has letters of more than two kinds, and the targets type only two")
      endif()
    endif()
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()
