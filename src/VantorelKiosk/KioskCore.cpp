// The kiosk's core library is made of the static libraries it holds whole (see CMakeLists.txt); this
// unit gives it a source of its own.
