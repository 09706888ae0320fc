#!/usr/bin/env python3
"""Runs tools/check-layers.py on small made-up trees: allowed edges pass, every kind of upward include fails."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")

# A tree whose every include is allowed: each layer includes the one below, the game's folders
# include each other, and headers include neighbours by their short name.
SOUND_TREE = {
    "engine/core/Object.h": "#pragma once\n",
    "engine/core/Scene.h": '#pragma once\n#include "engine/core/Object.h"\n#include "Object.h"\n#include <vector>\n',
    "sdk/Ads.h": '#pragma once\n#include "engine/core/Scene.h"\n',
    "framework/ads/AdsCore.h": '#pragma once\n#include "sdk/Ads.h"\n#include "engine/core/Object.h"\n',
    "game_data/Profile.h": '#pragma once\n#include "framework/ads/AdsCore.h"\n#include "gameplay/Ball.h"\n',
    "gameplay/Ball.h": '#pragma once\n#include "ui/Hud.h"\n',
    "ui/Hud.h": '#pragma once\n#include "services/Consent.h"\n',
    "services/Consent.h": '#pragma once\n#include "game_data/Profile.h"\n',
    "app/main.cpp": '#include "services/Consent.h"\n#include "app/Options.h"\n#include "engine/core/Scene.h"\n',
    "app/Options.h": "#pragma once\n",
    "tests/support/Fixture.h": '#pragma once\n#include "app/Options.h"\n',
}

CASES = [
    # name, files added to the sound tree, expected exit code, text expected in the report
    ("sound tree passes", {}, 0, None),
    ("commented-out include is not an edge",
     {"engine/core/Note.h": '// #include "gameplay/Ball.h"\n  /* #include "app/Options.h" */\n'}, 0, None),
    ("engine includes the game",
     {"engine/core/Bad.h": '#pragma once\n\n#include "gameplay/Ball.h"\n'}, 1,
     "engine/core/Bad.h:3: includes gameplay/Ball.h"),
    ("sdk includes the framework",
     {"sdk/Bad.cpp": '#include "framework/ads/AdsCore.h"\n'}, 1, "sdk/Bad.cpp:1: includes framework/ads/AdsCore.h"),
    ("framework includes the game",
     {"framework/Bad.h": '#include "services/Consent.h"\n'}, 1, "framework/Bad.h:1: includes services/Consent.h"),
    ("game includes the app",
     {"ui/Bad.cpp": '#include "app/Options.h"\n'}, 1, "ui/Bad.cpp:1: includes app/Options.h"),
    ("upward include through a relative path",
     {"engine/core/Bad.cpp": '#include "../../ui/Hud.h"\n'}, 1, "engine/core/Bad.cpp:1: includes ui/Hud.h"),
    ("upward include in angle brackets",
     {"engine/core/Bad.h": "#  include <framework/ads/AdsCore.h>\n"}, 1, "includes framework/ads/AdsCore.h"),
    ("upward include of a header that does not exist",
     {"sdk/Bad.h": '#include "game_data/Missing.h"\n'}, 1, "sdk/Bad.h:1: includes game_data/Missing.h"),
    ("a layer includes test support",
     {"app/Bad.cpp": '#include "tests/support/Fixture.h"\n'}, 1, "tests/ is not a layer"),
]


def write_tree(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


class CheckLayersTest(unittest.TestCase):
    def run_checker(self, root):
        return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)

    def test_cases(self):
        for name, extra, expected_code, expected_text in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**SOUND_TREE, **extra})
                result = self.run_checker(root)
                self.assertEqual(result.returncode, expected_code, result.stdout + result.stderr)
                if expected_text:
                    self.assertIn(expected_text, result.stderr)

    def test_every_offending_include_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOUND_TREE,
                              "engine/A.h": '#include "sdk/Ads.h"\n#include "app/Options.h"\n',
                              "sdk/B.h": '#include "ui/Hud.h"\n'})
            result = self.run_checker(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("engine/A.h:1:", result.stderr)
            self.assertIn("engine/A.h:2:", result.stderr)
            self.assertIn("sdk/B.h:1:", result.stderr)
            self.assertIn("3 include(s)", result.stderr)

    def test_missing_root_is_an_error_not_a_pass(self):
        with tempfile.TemporaryDirectory() as root:
            result = self.run_checker(os.path.join(root, "nowhere"))
            self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    unittest.main()
