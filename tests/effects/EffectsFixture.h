#pragma once
// A bare world stepped at the game's fixed frame, with UI elements to put the effects on and
// a sampler that records a value every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "support/Steps.h"

namespace sup::effects_test {

class EffectsWorld : public ::testing::Test {
  protected:
    // A hidden element of its own parent-less tree, anchored at its parent's centre.
    GameObject& Element(const std::string& name, Vec2 position = {}, GameObject* parent = nullptr) {
        GameObject& element = CreateElement(world, name, parent);
        element.GetComponent<RectTransform>()->SetAnchoredPosition(position);
        element.SetActive(false);
        return element;
    }
    static RectTransform& Rect(GameObject& element) { return *element.GetComponent<RectTransform>(); }
    static float ScaleX(const GameObject& element) { return element.transform().localScale().x; }

    void Frames(int count) { test::StepFrames(world, count); }
    void Seconds(float seconds) { test::StepSeconds(world, seconds); }
    // Steps and reads `value` after every frame.
    std::vector<float> Sample(float seconds, const std::function<float()>& value) {
        std::vector<float> samples;
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            Frames(1);
            samples.push_back(value());
        }
        return samples;
    }
    static float Max(const std::vector<float>& v) { return *std::max_element(v.begin(), v.end()); }
    static float Min(const std::vector<float>& v) { return *std::min_element(v.begin(), v.end()); }

    World world;
};

}  // namespace sup::effects_test
