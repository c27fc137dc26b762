# Runs the fault maker once per kind with both sanitizers' reports pointed at a folder and
# fails unless each report is in a file there and none went to standard error.
foreach(tur ub bellek)
  set(dizin "${DIZIN}/${tur}")
  file(REMOVE_RECURSE "${dizin}")
  file(MAKE_DIRECTORY "${dizin}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=detect_leaks=0:log_path=${dizin}/rapor"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=${dizin}/rapor" "${PROGRAM}" ${tur}
    RESULT_VARIABLE sonuc OUTPUT_QUIET ERROR_VARIABLE hata)
  file(GLOB raporlar "${dizin}/rapor*")
  set(metin "")
  foreach(r ${raporlar})
    file(READ "${r}" parca)
    string(APPEND metin "${parca}")
  endforeach()
  if(tur STREQUAL "ub")
    set(beklenen "runtime error: signed integer overflow")
  else()
    set(beklenen "ERROR: AddressSanitizer")
  endif()
  string(FIND "${metin}" "${beklenen}" yer)
  if(sonuc EQUAL 0 OR yer EQUAL -1 OR NOT hata STREQUAL "")
    message(FATAL_ERROR "${tur}: cikis ${sonuc}; rapor dosyasinda '${beklenen}' yok\nrapor: ${metin}\nstderr: ${hata}")
  endif()
  file(REMOVE_RECURSE "${dizin}")
endforeach()
