#pragma once
// The composition root's wiring: the services each layer asks of the
// layers above it (the register, the letter editor, the print engine, the
// small windows, the main window) are connected here, once, to the code
// that provides them.
namespace ServiceWiring {

void ConnectAll();

} // namespace ServiceWiring
