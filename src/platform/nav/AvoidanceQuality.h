#pragma once
// How hard an agent works at steering around other agents, from none to the finest sampling.
// The values 0..4 are what scene data stores.

namespace sup {

enum class AvoidanceQuality { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };

}  // namespace sup
