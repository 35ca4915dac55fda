"""File writing shared by the art generators: every file under the assets root, folders made as needed."""

import json
import os


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(root, rel, data):
    write(root, rel, json.dumps(data, indent=2) + "\n")
