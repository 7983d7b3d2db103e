/*
 * Turns a game and its recorded audio into the text of one JSON object. make_dump fills the object
 * section by section, and since the ordered json type keeps keys in the order they are first
 * assigned, the order of its statements is the order of the dump. Numbers pass through number,
 * table cells through cell, and an instance's own fields through a JsonFields sink. Only when the
 * whole tree stands does write_pretty lay it out as text, so layout and content can be changed
 * apart.
 */
#include "app/dump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "model/game.h"
#include "platform/headless/recording_audio.h"

namespace cf {

namespace {

using json = nlohmann::ordered_json;

// Whole numbers are written as integers, so a dump reads like the game's own tables.
json number(double v) {
  // JSON has no form for NaN or infinity, so they become null. This must come before the cast
  // below, which is undefined for them.
  if (!std::isfinite(v)) return json(nullptr);
  // The bound lies just under 2^53 (about 9.007e15), up to which a double holds whole numbers
  // exactly, and it keeps the cast within range. So 3.0 is written as 3, while 2.5 stays 2.5.
  if (std::trunc(v) == v && std::fabs(v) < 9.0e15) return json(static_cast<long long>(v));
  return json(v);
}

json cell(const Cell& c) { return c.is_text() ? json(c.text()) : number(c.num()); }

// Collects what an instance reports through dump_fields, one overload for each shape of value. A
// name reported twice keeps its first place but takes the later value. make_dump uses a new sink
// for each instance and moves obj out of it.
class JsonFields final : public FieldSink {
 public:
  json obj = json::object();
  void field(std::string_view name, double v) override { obj[std::string(name)] = number(v); }
  void field(std::string_view name, std::string_view v) override { obj[std::string(name)] = std::string(v); }
  void field(std::string_view name, const std::vector<double>& v) override {
    json a = json::array();
    for (double d : v) a.push_back(number(d));
    obj[std::string(name)] = std::move(a);
  }
  void field(std::string_view name, const std::vector<std::vector<Cell>>& rows) override {
    json a = json::array();
    for (const auto& r : rows) {
      json row = json::array();
      for (const Cell& c : r) row.push_back(cell(c));
      a.push_back(std::move(row));
    }
    obj[std::string(name)] = std::move(a);
  }
};

const char* halign_name(HAlign h) {
  switch (h) {
    case HAlign::left:
      return "left";
    case HAlign::center:
      return "center";
    case HAlign::right:
      return "right";
  }
  // Reached only by a value that none of the cases names.
  return "left";
}
const char* valign_name(VAlign v) {
  switch (v) {
    case VAlign::top:
      return "top";
    case VAlign::middle:
      return "middle";
    case VAlign::bottom:
      return "bottom";
  }
  return "top";
}

json rgb(Rgb c) { return json::array({c.r, c.g, c.b}); }

// Keeps the order of the canvas's command list. A reader tells the kinds apart by their first key:
// "sprite", "text" or "shape".
json draw_list(const Game& game) {
  const World& w = game.world;
  json out = json::array();
  for (const DrawCommand& cmd : w.canvas().commands()) {
    if (const auto* s = std::get_if<DrawSpriteCmd>(&cmd)) {
      const Sprite* sp = w.sprites().get(s->sprite);
      json e;
      e["sprite"] = sp ? sp->name : "";
      e["frame"] = s->frame;
      e["x"] = number(s->x);
      e["y"] = number(s->y);
      // Both scales are written when either differs from 1, so x 2 and y 1 gives both keys.
      // Missing keys mean plain scale; alpha and lighten below are left out in the same way.
      if (s->xscale != 1 || s->yscale != 1) {
        e["xscale"] = number(s->xscale);
        e["yscale"] = number(s->yscale);
      }
      if (s->alpha != 1) e["alpha"] = number(s->alpha);
      if (s->lighten > 0) e["lighten"] = number(s->lighten);
      out.push_back(std::move(e));
    } else if (const auto* t = std::get_if<DrawTextCmd>(&cmd)) {
      const Font* f = w.fonts().get(t->font);
      json e;
      e["text"] = t->text;
      e["x"] = number(t->x);
      e["y"] = number(t->y);
      e["font"] = f ? f->name : "";
      e["color"] = rgb(t->color);
      e["halign"] = halign_name(t->halign);
      e["valign"] = valign_name(t->valign);
      out.push_back(std::move(e));
    } else if (const auto* r = std::get_if<DrawRectCmd>(&cmd)) {
      json e;
      e["shape"] = r->rounded ? "roundrect" : "rectangle";
      e["x1"] = number(r->x1);
      e["y1"] = number(r->y1);
      e["x2"] = number(r->x2);
      e["y2"] = number(r->y2);
      e["outline"] = r->outline;
      e["color"] = rgb(r->color);
      out.push_back(std::move(e));
    }
  }
  return out;
}

// Objects and arrays of containers get a line per member; an array of plain values (a table row,
// a list of alarms) and every object inside an array (an instance, a drawn item) stay on one
// line, so the dump reads a row or an instance at a glance.
void write_pretty(const json& j, std::string& out, int indent, bool inline_objects) {
  const bool container = j.is_object() || j.is_array();
  // Plain values and empty containers end the recursion here. dump() also quotes and escapes
  // strings, and throws on one that is not valid UTF-8.
  if (!container || j.empty()) {
    out += j.dump();
    return;
  }
  // An object inside an array is written whole on one line, with whatever it nests: an instance
  // keeps its alarms and fields beside its id.
  bool flat = inline_objects && j.is_object();
  if (j.is_array()) {
    // One nested container is enough to open an array up: [1,2] stays on a line, while
    // [[1,2],[3,4]] gets a line per row.
    flat = true;
    for (const json& e : j)
      if (e.is_array() || e.is_object()) flat = false;
  }
  if (flat) {
    out += j.dump();
    return;
  }
  // Members sit one space deeper than the closing bracket, which goes back to indent.
  const std::string pad(static_cast<std::size_t>(indent + 1), ' ');
  out += j.is_object() ? "{\n" : "[\n";
  bool first = true;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      out += pad;
      // The key is wrapped as a json string so that it is quoted and escaped like a value.
      out += json(it.key()).dump();
      out += ": ";
      write_pretty(it.value(), out, indent + 1, false);
    }
  } else {
    for (const json& e : j) {
      if (!first) out += ",\n";
      first = false;
      out += pad;
      write_pretty(e, out, indent + 1, true);
    }
  }
  out += '\n';
  out.append(static_cast<std::size_t>(indent), ' ');
  out += j.is_object() ? '}' : ']';
}

}  // namespace

std::string make_dump(const Game& game, const RecordingAudio& audio, const std::string& save_failed) {
  const World& w = game.world;
  json d;
  d["frame"] = w.frame_count();
  d["room"] = std::string(w.room_name());
  // Only while the player holds the game: a dump of a run that never paused reads as before.
  if (game.player_holds) d["player_pause"] = 1;
  if (!save_failed.empty()) d["save_failed"] = save_failed;

  json globals = json::object();
  game.for_each_global(
      [&](std::string_view n, double v) { globals[std::string(n)] = number(v); },
      [&](std::string_view n, std::string_view v) { globals[std::string(n)] = std::string(v); });
  d["globals"] = std::move(globals);

  json tables = json::object();
  for (const Table* t : game.tables()) {
    json rows = json::array();
    for (int r = 0; r < t->rows(); ++r) {
      json row = json::array();
      for (int c = 0; c < t->cols(); ++c) row.push_back(cell(t->at(r, c)));
      rows.push_back(std::move(row));
    }
    tables[t->name()] = std::move(rows);
  }
  d["tables"] = std::move(tables);

  // The company's months, each as its columns, and the month in play.
  json history = json::object();
  // Months are bare arrays matched to "columns" by position alone, so values_of and kMonthColumns
  // must agree in order.
  json months = json::array();
  for (const MonthRow& m : game.history.months) {
    json row = json::array();
    for (double v : values_of(m)) row.push_back(number(v));
    months.push_back(std::move(row));
  }
  json now = json::array();
  for (double v : values_of(game.history.now)) now.push_back(number(v));
  json columns = json::array();
  for (const char* c : kMonthColumns) columns.push_back(c);
  history["columns"] = std::move(columns);
  history["months"] = std::move(months);
  history["now"] = std::move(now);
  // The key is present only when a week is set, as [year, month, week].
  if (const std::optional<GameWeek>& since = game.history.below_zero_since)
    history["below_zero_since"] =
        json::array({number(since->year), number(since->month), number(since->week)});
  d["history"] = std::move(history);

  json log = json::array();
  // The text is copied within the same expression, while the result of log_line that it views
  // still exists.
  for (std::size_t i = 0; i < game.event_log.size(); ++i)
    log.push_back(std::string(log_line(game, game.event_log.at(i)).view()));
  d["log"] = std::move(log);

  json instances = json::array();
  for (const Instance* i : w.live()) {
    json e;
    e["id"] = i->id;
    e["object"] = std::string(i->object_name());
    e["x"] = number(i->x);
    e["y"] = number(i->y);
    e["depth"] = number(i->depth);
    const Sprite* sp = i->sprite();
    e["sprite"] = sp ? sp->name : "";
    e["frame"] = i->frame_drawn();
    BBox b;
    // Without a box of its own, an instance gets one of no size at its position, so "bbox" holds
    // four entries either way.
    if (!i->bbox(b)) b = BBox{i->x, i->y, i->x, i->y};
    e["bbox"] = json::array({number(b.left), number(b.top), number(b.right), number(b.bottom)});
    json alarms = json::array();
    for (int a : i->alarm) alarms.push_back(a);
    e["alarms"] = std::move(alarms);
    JsonFields f;
    i->dump_fields(f);
    e["fields"] = std::move(f.obj);
    instances.push_back(std::move(e));
  }
  d["instances"] = std::move(instances);

  d["draw"] = draw_list(game);

  json sounds;
  json playing = json::array();
  // An id with no sound data is skipped here, whereas the played list below keeps its entry under
  // an empty name, so no recorded play is lost from the sequence.
  for (int id : audio.playing())
    if (const SoundData* s = w.sounds().get(id)) playing.push_back(s->name);
  sounds["playing"] = std::move(playing);
  json played = json::array();
  for (const PlayedSound& p : audio.played()) {
    const SoundData* s = w.sounds().get(p.sound);
    // A braced list whose items are all pairs starting with a string becomes an object, not an
    // array.
    played.push_back(json{{"sound", s ? s->name : ""}, {"frame", p.frame}, {"pitch", number(p.pitch)}});
  }
  sounds["played"] = std::move(played);
  d["sounds"] = std::move(sounds);

  json assets;
  json sprites = json::object();
  // Sprites are keyed by name, so of two that share one only the later's values remain.
  for (const Sprite& s : w.sprites().all())
    sprites[s.name] = json{{"id", s.id},         {"frames", s.frame_count()}, {"width", s.width},
                           {"height", s.height}, {"xorigin", s.xorigin},      {"yorigin", s.yorigin}};
  assets["sprites"] = std::move(sprites);
  json snds = json::array();
  for (const SoundData& s : w.sounds().all()) snds.push_back(s.name);
  assets["sounds"] = std::move(snds);
  json fonts = json::array();
  for (const Font& f : w.fonts().all()) fonts.push_back(f.name);
  assets["fonts"] = std::move(fonts);
  d["assets"] = std::move(assets);

  std::string out;
  // Starting with inline_objects false opens the top object, giving each section its own line or
  // block.
  write_pretty(d, out, 0, false);
  return out + "\n";
}

}  // namespace cf
