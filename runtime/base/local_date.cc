/*
 * Formats the current local time into the caller's buffer, empty when it does not fit.
 */
#include "local_date.h"

#include <ctime>

namespace sim {

void local_date(char* text, size_t size) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  if (!localtime_r(&now, &local) ||
      !std::strftime(text, size, "%a %b %e %H:%M:%S %Y", &local))
    *text = '\0';
}

}  // namespace sim
