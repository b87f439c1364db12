#pragma once
// What the program does with an error that escapes the handling of an event (a database error of a command
// without a handler of its own, a failing paint): the standard error box with the code "Genel001", and the
// program goes on. main() makes the application a platform::Uygulama and calls this once.
namespace core {

void olayHatalariniGoster();

} // namespace core
