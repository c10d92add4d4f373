// The row of a window's buttons at its foot or beside a frame: pushed to the right, in the order
// given (the order Tab follows them in).
#pragma once

#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace talvero {

QHBoxLayout* FilaBotones(std::initializer_list<QWidget*> botones);

} // namespace talvero
