/*
 * Runs every operation on a save's tables over one walk of a format's blocks, in the file's order.
 * A load has two halves: parse turns the storage into a flat list of optional cells and leaves the
 * game alone, then apply makes the same walk and gives each field the next cell. That pairing
 * holds only while both visit the same fields in the same order. first_refused makes a strict pass
 * that names the first bad key, where parse just leaves the cell empty. The floor's snapshot, the
 * history and the log are written at the format's floor block, which the reading walks pass over.
 */
#include "persist/save_table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "floor/call.h"
#include "floor/worker.h"
#include "model/company.h"
#include "persist/history_section.h"
#include "platform/ini_storage.h"

namespace cf::save {

namespace {

// The floor's snapshot: for each instance of a type, its count, then its own keys, each a stem
// and the instance's number (an agent's slot, a call's id). It is written for the file's reader
// and never read back: the agents walk in anew after a load.
template <typename T>
struct InstanceField {
  const char* stem;
  // A row sets this or text. The writer looks at text first and calls number without a check when
  // text is null, so a row must not leave both null.
  double (*number)(const T&) = nullptr;
  std::string_view (*text)(const T&) = nullptr;  // a text instead of a number
};

template <typename T>
struct Snapshot {
  const char* section;
  const char* count_key;  // in [obj_worker], for the calls as well: it always has been
  // Gives the number that ends each of the instance's keys.
  int (*number)(const T&);
  std::span<const InstanceField<T>> fields;
};

// Turns a member named at compile time into a plain function, so that it fits
// InstanceField::number. The member may belong to a base, as Instance::x does, and the cast brings
// the members' types to the one the writer takes.
template <typename T, auto member>
double of(const T& t) {
  return static_cast<double>(t.*member);
}
// An array's element has no pointer to member, so the index is a template argument here instead of
// going through of.
template <typename T, int a>
double alarm_of(const T& t) {
  return t.alarm[a];
}
template <typename T, int a>
double held_of(const T& t) {
  return t.freeze.held[a];
}
template <typename T>
double alarm_reset_of(const T& t) {
  return t.freeze.alarmReset;
}

// The rows stand in the order their keys are written. The brackets belong to the stem and the slot
// follows them: "workeralarm[0]" for slot 2 is the key "workeralarm[0]2".
constexpr InstanceField<worker> kWorkerFields[] = {
    {"workerX", of<worker, &Instance::x>},
    {"workerY", of<worker, &Instance::y>},
    {"workernum", of<worker, &worker::num>},
    {"workerstate", nullptr, [](const worker& w) { return agent_state_name(w.state); }},
    {"workermove_speed", of<worker, &worker::move_speed>},
    {"workercountDownFrom", of<worker, &worker::countDownFrom>},
    {"workertimer", of<worker, &worker::timer>},
    {"workerselected", of<worker, &worker::selected>},
    {"workerresting", of<worker, &worker::resting>},
    {"workerspeak", of<worker, &worker::speak>},
    {"workerspeechBubble", of<worker, &worker::speechBubble>},
    {"workeralarmReset", alarm_reset_of<worker>},
    {"workerdesk", of<worker, &worker::desk_id>},
    {"workertimeAtHome", of<worker, &worker::timeAtHome>},
    {"workeragentCall", of<worker, &worker::agentCall>},
    {"workeralarm[0]", alarm_of<worker, 0>},
    {"workeralarm[1]", alarm_of<worker, 1>},
    {"workeralarm[2]", alarm_of<worker, 2>},
    {"workeralarm[3]", alarm_of<worker, 3>},
    {"workerspeakAllowed", of<worker, &worker::speakAllowed>},
    {"workera0", held_of<worker, 0>},
    {"workera1", held_of<worker, 1>},
    {"workera2", held_of<worker, 2>},
    {"workera3", held_of<worker, 3>},
};

constexpr InstanceField<cx> kCallFields[] = {
    {"callX", of<cx, &Instance::x>},     {"callY", of<cx, &Instance::y>},
    {"callCX", of<cx, &cx::cx_type>},    {"callAGENT", of<cx, &cx::agent>},
    {"callTIMER", of<cx, &cx::timer>},   {"callTIMERDIVIDE", of<cx, &cx::timerDivide>},
    {"callalarm[0]", alarm_of<cx, 0>},   {"callalarm[1]", alarm_of<cx, 1>},
    {"callalarm[2]", alarm_of<cx, 2>},   {"callalarm[3]", alarm_of<cx, 3>},
    {"callCXMOOD", of<cx, &cx::cxMood>}, {"callALARMRESET", alarm_reset_of<cx>},
    {"calla0", held_of<cx, 0>},          {"calla1", held_of<cx, 1>},
    {"calla2", held_of<cx, 2>},          {"calla3", held_of<cx, 3>},
};

constexpr Snapshot<worker> kAgentSnapshot{kWorkers, "Worker Count", [](const worker& w) { return w.slot(); },
                                          kWorkerFields};
constexpr Snapshot<cx> kCallSnapshot{kCalls, "Cx Count", [](const cx& c) { return c.id; }, kCallFields};

// The staff slots' fields are every column of a slot, each once and in order; a list of the
// clock is read within its length.
constexpr bool staff_block_covers_every_column() {
  int next = 0;
  for (const Field* f : kStaffBlock) {
    // Refuses a gap, an overlap and a reversed range. After a field over columns 0 to 1, next is
    // 2, so a following field has to start at 2.
    if (f->place.first != next || f->place.last < f->place.first) return false;
    next = f->place.last + 1;
  }
  // Catches columns left out at the end, which the loop cannot see.
  return next == staff::kColumns;
}
static_assert(staff_block_covers_every_column());
// How many keys the format's blocks give.
constexpr std::size_t keys_of(const Format& format) {
  // One key for each row and column: a block of 8 rows whose fields have 1 and 3 columns adds 8 *
  // 4 = 32.
  std::size_t n = 0;
  for (const Block& b : format.blocks)
    for (const Field* f : b.fields) n += static_cast<std::size_t>(b.rows * f->columns());
  return n;
}
// A block of many rows is a table's: its fields are cells of a ga_ table, which its builder gives
// for the rows a file lacks.
constexpr bool many_rows_are_cells(const Format& format) {
  for (const Block& b : format.blocks)
    for (const Field* f : b.fields)
      if (b.rows > 1 && f->place.where != Place::Where::cell) return false;
  return true;
}
static_assert(many_rows_are_cells(kFormat));

// number_at and put_into use the column as an index into the list without a check, so the bound is
// settled here at build time.
static_assert(kCampLimit.place.last <
              static_cast<int>(std::tuple_size_v<decltype(RunningCampaign::a_tempCamp)>));

// A key's text, made in one buffer reused from key to key.
class KeyText {
 public:
  // The view points into text_ and holds until the next make, so whoever keeps a key copies it.
  // The row comes before the column with nothing between them: stem "staff", row 0, column 2 gives
  // "staff02".
  std::string_view make(const char* stem, KeyForm form, int row, int column) {
    text_.assign(stem);
    if (form == KeyForm::stem_row || form == KeyForm::stem_row_column) append(row);
    if (form == KeyForm::stem_column || form == KeyForm::stem_row_column) append(column);
    return text_;
  }
  std::string_view make(const char* stem, int number) {
    text_.assign(stem);
    append(number);
    return text_;
  }

 private:
  void append(int n) {
    // An int of 32 bits takes at most 11 characters with its sign, so to_chars has room and its
    // error code is not looked at.
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    text_.append(buf, end);
  }
  std::string text_;
};

// Calls visit(block, field, row, column) for every key of the format's blocks, in the file's
// order, and floor() where the floor's snapshot stands.
template <typename Visit, typename Floor>
void walk(const Format& format, Visit&& visit, Floor&& floor) {
  for (const Block& b : format.blocks) {
    if (b.floor) {
      floor();
      continue;
    }
    // Rows are outermost, then fields, then columns, so one row's cells lie together.
    // ParsedSave::value works out positions from this nesting and has to change with it.
    for (int r = 0; r < b.rows; ++r)
      for (const Field* f : b.fields)
        for (int c = f->place.first; c <= f->place.last; ++c) visit(b, *f, r, c);
  }
}

// Calls count(key, n) as each instance of the snapshot's type comes, n counting them, then
// each(snapshot, field, instance) for its keys.
template <typename T, typename Count, typename Each>
void walk_snapshot(const Game& g, const Snapshot<T>& s, Count&& count, Each&& each) {
  int n = 0;
  g.world.each<T>([&](const T& t) {
    // The count comes once per instance with the running total, so three agents give 1, 2, 3 under
    // the same key and the last call carries the whole count. With no instance the key is not
    // visited at all.
    count(s.count_key, ++n);
    for (const InstanceField<T>& f : s.fields) each(s, f, t);
  });
}

// The values the writer takes from the game.
double number_at(const Game& g, const Field& f, int row, int column, int version) {
  // The version is passed in because write may be given a format other than the current one. The
  // places that hold text end at 0; callers choose between this and text_at by the field's check.
  const Place& p = f.place;
  switch (p.where) {
    case Place::Where::version:
      return version;
    case Place::Where::cell:
      return (g.*p.table).num(row, column);
    case Place::Where::global:
      return g.g.*p.global;
    case Place::Where::calendar:
      return g.calendar.*p.calendar;
    case Place::Where::campaign:
      return g.running.*p.campaign;
    case Place::Where::campaign_list:
      return (g.running.*p.campaign_list)[static_cast<std::size_t>(column)];
    case Place::Where::room:
    case Place::Where::campaign_text:
      break;
  }
  return 0;
}

// The view is borrowed from the game, so held copies it into a string before it goes into a cell.
std::string_view text_at(const Game& g, const Field& f, int row, int column) {
  const Place& p = f.place;
  switch (p.where) {
    case Place::Where::room:
      return g.world.room_name();
    case Place::Where::cell:
      return (g.*p.table).text(row, column);
    case Place::Where::campaign_text:
      return g.running.*p.campaign_text;
    case Place::Where::global:
    case Place::Where::calendar:
    case Place::Where::campaign:
    case Place::Where::campaign_list:
    case Place::Where::version:
      break;
  }
  return {};
}

void put_into(Game& g, const Field& f, int row, int column, const Cell& v) {
  const Place& p = f.place;
  switch (p.where) {
    case Place::Where::room:
      // The room goes through the world's goto_room, not a plain assignment as the globals and the
      // clock do.
      g.world.goto_room(v.text());
      return;
    case Place::Where::cell:
      (g.*p.table).set(row, column, v);
      return;
    case Place::Where::global:
      g.g.*p.global = v.num();
      return;
    case Place::Where::calendar:
      g.calendar.*p.calendar = v.num();
      return;
    case Place::Where::campaign:
      g.running.*p.campaign = v.num();
      return;
    case Place::Where::campaign_text:
      g.running.*p.campaign_text = v.text();
      return;
    case Place::Where::campaign_list:
      (g.running.*p.campaign_list)[static_cast<std::size_t>(column)] = v.num();
      return;
    case Place::Where::version:
      return;  // the file's, not the game's
  }
}

// Whether the load reads the field at all: not the keys it works out afresh.
bool read_on_load(const Field& f) { return f.on_load != OnLoad::not_read; }

}  // namespace

Table built_roster(const Game& g) { return build_roster(g.a_ppl); }
// The slots are reset after the table is made, so a row taken from here is a vacant slot's.
Table built_staff(const Game&) {
  Table t = make_staff_table();
  reset_all_slots(t);
  return t;
}
// parse asks for this before apply runs, so the stages and the days in a month are those of the
// game as it stood before the load.
Table built_catalogue(const Game& g) {
  return build_catalogue(g.a_bio, g.g.G_MAX_STAGES, g.g.g_daysInAMonth);
}
Table built_plans(const Game&) { return make_training_table(); }
Table built_offices(const Game&) { return make_office_table(); }

// Takes the game because the floor's, the history's and the log's keys depend on what it holds. A
// block's key is a view of the shared buffer and must be copied by a visitor that keeps it. The
// order has to match write's.
void for_each_key(const Game& g, const std::function<void(const Key&)>& visit, const Format& format) {
  KeyText key;
  walk(
      format,
      [&](const Block&, const Field& f, int r, int c) {
        visit(Key{&f, f.section, key.make(f.stem, f.key, r, c), f.presence});
      },
      [&] {
        const auto count = [&](const char* count_key, int) {
          // Keys from outside the blocks have no Field, so a visitor must expect a null pointer.
          // This one comes again for each instance.
          visit(Key{nullptr, kWorkers, count_key, Presence::on_the_floor});
        };
        const auto each = [&](const auto& s, const auto& f, const auto& t) {
          visit(Key{nullptr, s.section, key.make(f.stem, s.number(t)), Presence::on_the_floor});
        };
        walk_snapshot(g, kAgentSnapshot, count, each);
        walk_snapshot(g, kCallSnapshot, count, each);
        for_each_history_key(g.history, [&](std::string_view k) {
          visit(Key{nullptr, kHistory, k, Presence::added_later});
        });
        for_each_log_key(g.event_log, [&](std::string_view k) {
          visit(Key{nullptr, kLog, k, Presence::added_later});
        });
      });
}

Cell held(const Game& g, const Field& f, int row, int column) {
  if (f.check.is_text()) return Cell(std::string(text_at(g, f, row, column)));
  return Cell(number_at(g, f, row, column, kFormatVersion));
}

void put(Game& g, const Field& f, int row, int column, const Cell& v) { put_into(g, f, row, column, v); }

// Finds a cell by its position in the list parse filled. The field is matched by address, so a
// copy of a Field finds nothing. The reference lasts as long as this ParsedSave, and a negative
// column means the field's first.
const std::optional<Cell>& ParsedSave::value(const Field& f, int row, int column) const {
  static const std::optional<Cell> kNone;
  if (column < 0) column = f.place.first;
  std::size_t at = 0;
  for (const Block& b : format_.blocks) {
    std::size_t width = 0, before = 0;
    bool here = false;
    for (const Field* e : b.fields) {
      if (e == &f) {
        here = true;
        before = width;
      }
      // The width goes on growing after the field is found, since stepping from row to row needs
      // the full width.
      width += static_cast<std::size_t>(e->columns());
    }
    if (here) {
      if (row < 0 || row >= b.rows || column < f.place.first || column > f.place.last) return kNone;
      // With fields over columns 0 and 1 to 3 the width is 4. The second field at row 2, column 3
      // is then 2 * 4 + 1 + (3 - 1) = 11 places into its block.
      at += static_cast<std::size_t>(row) * width + before + static_cast<std::size_t>(column - f.place.first);
      return at < values_.size() ? values_[at] : kNone;
    }
    at += static_cast<std::size_t>(b.rows) * width;
  }
  // The format does not have this field, which reads the same as a value that did not pass.
  return kNone;
}

std::optional<Cell> checked(const IniStorage& ini, const Field& f, std::string_view key, const Globals& g) {
  const Check& c = f.check;
  if (c.is_text()) {
    auto t = ini.read_text(f.section, key);
    if (!t) return std::nullopt;
    // A text that is too long is cut, not refused, and the room and clock checks below see the cut
    // text.
    if (t->size() > kMaxText) t->resize(kMaxText);
    if (c.kind == Kind::room && office_of_room(*t) < 0) return std::nullopt;
    if (c.kind == Kind::clock_state && *t != kStatePaused && *t != kStateNotPaused) return std::nullopt;
    return Cell(std::move(*t));
  }
  // A missing key, a value that is not a number and one that is not finite all give the default:
  // one look-up where read_number makes two (a load reads some 1,500 numbers).
  const double v = ini.read_real(f.section, key, std::numeric_limits<double>::quiet_NaN());
  if (!std::isfinite(v)) return std::nullopt;
  // A vacant slot's value passes before the range is looked at, as it may lie outside it. in_range
  // leaves this step out, and that is how filled_slot in save_file.cpp finds such a value in a
  // filled slot.
  if (c.vacant_value(v)) return Cell(v);
  // The limits are worked out from the globals given, so the same value may pass in one game and
  // not in another.
  if (v < c.lo.of(g) || v > c.hi.of(g)) return std::nullopt;
  // Only Kind::number takes a fraction: 2.5 passes there and is refused for the other numeric
  // kinds.
  if (c.kind != Kind::number && std::trunc(v) != v) return std::nullopt;
  // Below 0 a slot's source may be -1 or kNoInstance and nothing else.
  if (c.kind == Kind::slot_source && v < 0 && v != -1 && v != kNoInstance) return std::nullopt;
  return Cell(v);
}

std::optional<int> version_of(const IniStorage& ini) {
  // A file without the key counts as the first version, while a key with a bad value gives
  // nothing, so callers can tell an old file from an unreadable version.
  if (!ini.has_key(kVersion.section, kVersion.stem)) return kFirstVersion;
  const std::optional<Cell> v = checked(ini, kVersion, kVersion.stem, Globals{});
  if (!v) return std::nullopt;
  return static_cast<int>(v->num());
}

ParsedSave parse(const IniStorage& ini, const Game& g, const Format& format) {
  ParsedSave out;
  out.format_ = format;
  // A version that cannot be read is taken as the format's own here, so a caller that must refuse
  // such a file asks version_of first, as loadgame does.
  out.version_ = version_of(ini).value_or(format.version);
  out.values_.reserve(keys_of(format));
  KeyText key;
  // The rows the file's version never wrote are as the table is built, each table built once.
  const Block* built_for = nullptr;
  Table built;
  walk(
      format,
      [&](const Block& b, const Field& f, int r, int c) {
        if (!read_on_load(f)) {
          // The empty entry keeps the list in step with the walk. Without it apply would give each
          // later field its neighbour's value.
          out.values_.emplace_back();
        } else if (r < b.rows_in(out.version_)) {
          out.values_.push_back(checked(ini, f, key.make(f.stem, f.key, r, c), g.g));
        } else {
          // The walk finishes one block before the next, so remembering a single table is enough.
          // If a version wrote 20 rows and the block now has 24, rows 20 to 23 come from it.
          if (built_for != &b) {
            built = b.built ? b.built(g) : Table();
            built_for = &b;
          }
          out.values_.emplace_back(built.at(r, c));
        }
      },
      [] {});
  return out;
}

// Takes a file that parse filled: the list is read by count, with no check of its end.
void apply(const ParsedSave& file, Game& g) {
  std::size_t at = 0;
  walk(
      file.format_,
      [&](const Block&, const Field& f, int r, int c) {
        // The position moves on before the early return, because a field that is not read has an
        // entry too.
        const std::optional<Cell>& v = file.values_[at++];
        if (!read_on_load(f)) return;
        // A field of this kind ends at 0 when the file has no good value for it. Elsewhere an
        // empty value leaves what the game held.
        if (f.on_load == OnLoad::from_zero) put_into(g, f, r, c, Cell(0.0));
        if (v) put_into(g, f, r, c, *v);
      },
      [] {});
}

void write(const Game& g, IniStorage& ini, const Pending& pending, const Format& format) {
  KeyText key;
  walk(
      format,
      [&](const Block&, const Field& f, int r, int c) {
        const std::string_view name = key.make(f.stem, f.key, r, c);
        double extra = 0;
        // The pending sales are added to the written values alone and the game stays as it is: 500
        // in hand with 120 pending is written as 620. The fields are told by address, and the
        // column picks one cell of each.
        if (&f == &kMoney && c == player::money) extra = pending.money;
        if (&f == &kCampFigures && c == 0) extra = pending.sales;
        if (f.check.is_text())
          ini.write_string(f.section, name, text_at(g, f, r, c));
        else
          ini.write_real(f.section, name, number_at(g, f, r, c, format.version) + extra);
      },
      [&] {
        const auto count = [&](const char* count_key, int n) { ini.write_real(kWorkers, count_key, n); };
        const auto each = [&](const auto& s, const auto& f, const auto& t) {
          const std::string_view name = key.make(f.stem, s.number(t));
          if (f.text)
            ini.write_string(s.section, name, f.text(t));
          else
            ini.write_real(s.section, name, f.number(t));
        };
        walk_snapshot(g, kAgentSnapshot, count, each);
        walk_snapshot(g, kCallSnapshot, count, each);
        // The company's history follows the floor, before the settings.
        write_history(g.history, ini);
        // for_each_key lists the history and then the log at this same point, so a change of order
        // here is needed there too.
        write_log(g.event_log, ini);
      });
}

// Returns a string of its own, since the buffer ends with the call.
std::string key_of(const Field& f, int row, int column) {
  KeyText key;
  return std::string(key.make(f.stem, f.key, row, column));
}

const Field& staff_field(int column) {
  for (const Field* f : kStaffBlock)
    if (column >= f->place.first && column <= f->place.last) return *f;
  // Reached only for a column outside the table: the assertion on kStaffBlock proves that every
  // real column has its field.
  return kStaffDesk;
}

bool in_range(const Check& c, double v, const Globals& g) { return v >= c.lo.of(g) && v <= c.hi.of(g); }

std::optional<std::string> first_refused(const IniStorage& ini, const Globals& g, const Format& format) {
  const std::optional<int> version = version_of(ini);
  // The version is settled first because the rows asked for below depend on it.
  if (!readable(version, format)) return std::string(kVersion.stem) + " is not a value the game writes";
  KeyText key;
  std::optional<std::string> why;
  walk(
      format,
      [&](const Block& b, const Field& f, int r, int c) {
        // A row the file's version never wrote is not asked for: it loads as the table is built.
        if (why || f.on_load == OnLoad::not_read || r >= b.rows_in(*version)) return;
        const std::string_view name = key.make(f.stem, f.key, r, c);
        if (!ini.has_key(f.section, name)) {
          // A missing key of another presence is accepted, but one that is there has to pass its
          // check whatever its presence.
          if (f.presence == Presence::always || f.presence == Presence::with_the_clock)
            why = std::string(name) + " is missing";
          return;
        }
        if (!checked(ini, f, name, g)) why = std::string(name) + " is not a value the game writes";
      },
      [] {});
  return why;
}

}  // namespace cf::save
