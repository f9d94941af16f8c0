"""The pages, opened in the browser, that list the odds of each summon."""

import make_sheet
import roster
import summon_rates

TITLES = {("summon", "en"): "Summon rates", ("summon", "ko"): "소환 확률",
          ("pick_up", "en"): "Pick-up summon rates", ("pick_up", "ko"): "픽업 소환 확률"}
COLUMNS = {"en": "English", "ko": "Korean"}
STYLE = ("body{background:#1b1740;color:#fff3d6;font:18px sans-serif;max-width:34em;margin:2em auto}"
         "table{width:100%;border-collapse:collapse}td{padding:.4em;border-bottom:1px solid #3a3570}"
         "h1,td:first-child{color:#ffcf5c}td:last-child{text-align:right}")


def page(title, language, weights, texts):
    total = sum(weights.values())
    rows = "".join(f"<tr><td>{'★' * hero.star}</td>"
                   f"<td>{texts[hero.id + '_title']} <b>{texts[hero.id + '_name']}</b></td>"
                   f"<td>{weights[hero.id] / total:.2%}</td></tr>\n"
                   for hero in sorted(roster.HEROES, key=lambda hero: (-hero.star, -weights[hero.id])))
    return (f'<!doctype html><html lang="{language}"><meta charset="utf-8"><title>{title}</title>'
            f"<style>{STYLE}</style><h1>{title}</h1>\n<table>{rows}</table></html>\n")


def products():
    rows = [row for _, section, row in make_sheet.rows() if section == "Entity"]
    for (kind, language), title in TITLES.items():
        weights = summon_rates.weights(summon_rates.PICK_UP if kind == "pick_up" else None)
        texts = {row["Id"]: row[COLUMNS[language]] for row in rows}
        yield f"pages/{kind}_rates_{language}.html", page(title, language, weights, texts)
