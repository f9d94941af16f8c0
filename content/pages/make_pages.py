"""The pages that the game opens in the system's browser: each body in privacy/ framed as a page of its own."""

from pathlib import Path

HERE = Path(__file__).resolve().parent
LANGUAGES = {"en": "en", "ko": "ko", "ja": "ja", "zh_chs": "zh-Hans", "zh_cht": "zh-Hant"}

FRAME = """<!DOCTYPE html>
<html lang="{language}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
  body {{ margin: 0; background: #1d1b3a; color: #ece6d6; font: 17px/1.6 sans-serif; }}
  main {{ max-width: 46em; margin: 0 auto; padding: 2em 1.5em 4em; }}
  h1 {{ color: #f3c969; font-size: 1.8em; margin-bottom: 0.2em; }}
  h2 {{ color: #f3c969; font-size: 1.2em; margin-top: 1.8em; border-bottom: 1px solid #4a4577; padding-bottom: 0.2em; }}
  code {{ background: #2c2955; padding: 0.1em 0.35em; border-radius: 4px; }}
  li {{ margin: 0.3em 0; }}
  .lead {{ color: #c9c2e8; }}
  html:lang(ko) {{ word-break: keep-all; }}
</style>
</head>
<body>
<main>
{body}
</main>
</body>
</html>
"""


def products():
    for name, language in LANGUAGES.items():
        body = (HERE / "privacy" / f"{name}.html").read_text(encoding="utf-8").strip()
        title = body.split("<h1>", 1)[1].split("</h1>", 1)[0]
        yield f"pages/privacy_{name}.html", FRAME.format(language=language, title=title, body=body)
