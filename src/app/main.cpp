#include "platform/core/Log.h"

int main() {
    sup::log::Info("Superette");
    return 0;
}
