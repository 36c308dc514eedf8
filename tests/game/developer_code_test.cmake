# Run with `cmake -P`: which developer codes the build refuses.
include(${CMAKE_CURRENT_LIST_DIR}/../../game/developer_code.cmake)

function(expect code accepted)
  developer_code_fault("${code}" fault)
  if(accepted AND fault)
    message(SEND_ERROR "\"${code}\" was refused: ${fault}")
  elseif(NOT accepted AND NOT fault)
    message(SEND_ERROR "\"${code}\" was accepted")
  else()
    message(STATUS "\"${code}\": ${fault}")
  endif()
endfunction()

expect("MRRMRMMR" TRUE)
expect("RM" TRUE)
expect("aAAa" TRUE)  # Two kinds: the letters' case counts.
expect("" FALSE)
expect("M" FALSE)
expect("MMMMMMMM" FALSE)
expect("MRX" FALSE)
expect("MR R" FALSE)
expect("MR\"R" FALSE)
