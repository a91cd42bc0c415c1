/*
 * Creates an HttpClient owned by the caller, exposing only the interface.
 */
#pragma once

#include <memory>

#include "platform/web/HttpClient.h"

namespace sup {

std::unique_ptr<HttpClient> CreateCurlHttpClient();

}  // namespace sup
