# shellcheck shell=bash disable=SC2034,SC2154  # globals shared across the sourced files
# The command line: what the script gives the tool as the file to write. The editions select before
# any grab; the proto, which needs a grab before it selects, is given a second argument so that it
# writes its file. Sourced by worker.sh and table.sh after lib.sh and tools.sh.

# rel_cells FUNCTION ARGS... : a cell for each tool, each running FUNCTION ARGS...
rel_cells() {
  local tool
  for tool in "${REL_TOOLS[@]}"; do rel_cell "$tool" "$@"; done
}
rel_edition_cells() {
  local tool
  for tool in "${REL_EDITIONS[@]}"; do rel_cell "$tool" "$@"; done
}

cell_no_argument() {
  rel_launch
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      rel_answer "$REL_OK"  # the usage
      rel_answer "$REL_OK"  # the instructions, naming no file
      rel_end_with "$REL_PID" "by itself"
      rel_expect "the usage box, then the end with exit code 1 and no file" \
        "$(printf '%s: Usage: %s.exe file-name\n%s\n' "$(rel_box_caption)" \
          "$REL_TOOL" "$(rel_box_instructions '')")" "(no file named)" none "1 (by itself)"
      ;;
    zonepick-label)
      rel_answer "$REL_OK"
      rel_end_with "$REL_PID" "by itself"
      rel_expect "the usage box, then the end with exit code 1 and no file" \
        "Zonepick: Usage: zonepick-label.exe file-name" "(no file named)" none "1 (by itself)"
      ;;
    zonepick-proto)
      e2e_open_target
      rel_wait_form
      rel_select
      sleep 1  # a box would show by now
      rel_finish
      rel_expect "a selection writes nothing and shows no box; closed with exit code 0" "" \
        "(no file named)" none "0 (close)"
      ;;
  esac
}
rel_row no-argument 'No argument at all'
rel_cells cell_no_argument

cell_empty_argument() {
  REL_SETUP=none REL_SHOWN="" rel_file_cell "" refused "No file name was given"
}
rel_row empty-argument 'An empty argument `""`'
rel_cells cell_empty_argument

cell_two_arguments() { rel_file_cell "$(rel_in_dir region.txt)" saved; }
rel_row two-arguments 'Two arguments: the region file and `second` (the proto always gets two)'
rel_cells cell_two_arguments

rel_name_cell() { rel_file_cell "$(rel_in_dir "$1")" saved; }
rel_row spaces 'A name with spaces: `my region file.txt`'
rel_cells rel_name_cell 'my region file.txt'
rel_row hash 'A name with `#`: `region#1.txt`'
rel_cells rel_name_cell 'region#1.txt'
rel_row percent 'A name with `%PATH%` (taken as it is, never expanded): `%PATH%.txt`'
rel_cells rel_name_cell '%PATH%.txt'

# Boxes show names in the ANSI code page (1252 here): é and ó are in it, α and β are shown by their
# best fit, "a" and "ß"; the file written has the name as the script gave it.
cell_latin1() { REL_SHOWN=$(rel_in_dir $'r\xe9gi\xf3n.txt') rel_file_cell "$(rel_in_dir 'régión.txt')" saved; }
rel_row latin1 'A name with Latin-1 characters: `régión.txt`'
rel_cells cell_latin1
cell_outside_code_page() { REL_SHOWN=$(rel_in_dir $'a\xdf.txt') rel_file_cell "$(rel_in_dir 'αβ.txt')" saved; }
rel_row outside-code-page 'A name with characters outside the code page: `αβ.txt`'
rel_cells cell_outside_code_page

cell_relative() { rel_file_cell 'sub\region.txt' saved; }
rel_row relative 'A relative name, `sub\region.txt`, from the scratch folder as current folder'
rel_cells cell_relative

cell_directory() { REL_SETUP=folder rel_file_cell "$(rel_in_dir region.txt)" refused "Access denied"; }
rel_row directory 'The file to write is a folder'
rel_cells cell_directory

cell_missing_folder() {
  REL_SETUP=none rel_file_cell "$(rel_in_dir 'missing\region.txt')" refused \
    "Path not found"
}
rel_row missing-folder 'A name in a folder that does not exist: `<dir>\missing\region.txt`'
rel_cells cell_missing_folder

cell_read_only() { REL_SETUP='readonly' rel_file_cell "$(rel_in_dir region.txt)" refused "Access denied"; }
rel_row read-only 'The file is read-only'
rel_cells cell_read_only

cell_held_open() {
  REL_SETUP=held rel_file_cell "$(rel_in_dir region.txt)" refused "Sharing violation"
}
rel_row held-open 'The file is held open, with no sharing, by another program'
rel_cells cell_held_open

# A relative name of exactly 300 characters, in two folders of 99; and one whose only component is
# 250 characters long (the label edition's ".cfg" makes it 254, still within 255).
rel_long_name() { printf '%s\\%s\\%s.txt' "$(printf 'a%.0s' {1..99})" "$(printf 'b%.0s' {1..99})" "$(printf 'c%.0s' {1..96})"; }
cell_long_name() { rel_file_cell "$(rel_long_name)" saved; }
rel_row name-300 'A relative name of 300 characters (two folders of 99, a file of 100)'
rel_cells cell_long_name
cell_long_component() { rel_file_cell "$(printf 'd%.0s' {1..246}).txt" saved; }
rel_row component-250 'A name whose last component is 250 characters long'
rel_cells cell_long_component

# The temporary file can be made beside it, in the current folder; putting it in the device's place
# is refused by the system.
cell_nul() { REL_SETUP=none rel_file_cell NUL refused "Bad device type"; }
rel_row nul 'The device `NUL`, a relative name'
rel_cells cell_nul

cell_proto_arguments() {
  rel_use_region_file previous
  local -a arguments=("${REL_ARGUMENTS[@]:0:$1}")
  [ "$1" != 3 ] || arguments+=(third)
  rel_start_tool "${arguments[@]}"
  rel_select
  if [ "$1" = 1 ]; then
    sleep 1  # a box would show by now
    rel_finish
    rel_expect "a selection writes nothing and shows no box; closed with exit code 0" "" \
      "$(rel_previous_bytes | rel_escape)" none "0 (close)"
  else
    rel_answer "$REL_OK"
    rel_finish
    rel_expect "saved; closed with exit code 0" "$(rel_box_created "$REL_REGION_SHOWN")" \
      "$(rel_new_bytes | rel_escape)" none "0 (close)"
  fi
}
rel_row proto-one-argument 'The proto with one argument'
rel_cell zonepick-proto cell_proto_arguments 1
rel_row proto-three-arguments 'The proto with three arguments'
rel_cell zonepick-proto cell_proto_arguments 3
