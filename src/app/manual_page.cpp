#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "app/options.h"

namespace cf {

namespace {

// Text as roff reads it: a backslash is \e; a dash in an option, or one that is not a hyphen
// between two letters, is the minus sign options are typed with (\-), so a reader can copy it;
// a line that would start with a dot or a quote is kept from being read as a request.
std::string roff(std::string_view text) {
  std::string out;
  bool in_option = false;  // within a word that starts with a dash
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool word_start = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
    if (c == ' ') in_option = false;
    if (c == '-' && word_start) in_option = true;
    const auto letter = [&text](std::size_t at) {
      return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
    };
    if (c == '\\')
      out += "\\e";
    else if (c == '-' && (in_option || i == 0 || !letter(i - 1) || !letter(i + 1)))
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string bold(std::string_view text) { return "\\fB" + roff(text) + "\\fR"; }
std::string italic(std::string_view text) { return "\\fI" + roff(text) + "\\fR"; }

void paragraphs(std::ostream& out, std::span<const std::string_view> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) out << (i ? ".PP\n" : "") << roff(texts[i]) << "\n";
}

void term_list(std::ostream& out, std::span<const TermRow> rows, std::string (*term)(std::string_view)) {
  for (const TermRow& r : rows) out << ".TP\n" << term(r.term) << "\n" << roff(r.text) << "\n";
}

// "-h,--help" and its value's name, as "\fB\-h\fR, \fB\-\-help\fR \fIN\fR".
std::string option_term(const CLI::Option& opt) {
  std::string term;
  std::string names = opt.get_name(false, true);
  for (std::size_t at = 0; at <= names.size();) {
    const std::size_t comma = std::min(names.find(',', at), names.size());
    term += (term.empty() ? "" : ", ") + bold(std::string_view(names).substr(at, comma - at));
    at = comma + 1;
  }
  if (!opt.get_type_name().empty()) term += " " + italic(opt.get_type_name());
  return term;
}

}  // namespace

void write_manual_page(std::ostream& out, std::string_view date) {
  CommandLine line;
  CLI::App app;
  add_options(app, line);

  out << ".\\\" callfloor(6), written by callfloor_manual from the game's own table of options.\n"
      << ".TH CALLFLOOR 6 " << date << " \"callfloor " << CALLFLOOR_VERSION
      << "\" \"Games\"\n"
      // Paths and options break badly, so no words are broken and lines are not stretched.
      << ".nh\n.ad l\n"
      << ".SH NAME\ncallfloor \\- " << roff(kSummary) << "\n"
      << ".SH SYNOPSIS\n.B callfloor\n[" << italic("OPTION") << "]...\n"
      << ".SH DESCRIPTION\n";
  paragraphs(out, kAbout);
  out << ".SH OPTIONS\n";
  for (const std::string& group : listed_groups(app)) {
    out << ".SS \"" << roff(group) << "\"\n";
    for (const CLI::Option* opt :
         app.get_options([&group](const CLI::Option* o) { return o->get_group() == group; }))
      out << ".TP\n" << option_term(*opt) << "\n" << roff(opt->get_description()) << ".\n";
  }
  out << ".SH KEYS\n";
  term_list(out, kKeyRows, bold);
  out << ".SH \"INPUT SCRIPTS\"\n";
  paragraphs(out, kScriptAbout);
  out << ".SH FILES\n";
  term_list(out, kFileRows, italic);
  out << ".SH \"EXIT STATUS\"\n";
  term_list(out, kExitRows, bold);
  out << ".SH EXAMPLES\n";
  term_list(out, kExampleRows, bold);
  out << ".SH COPYRIGHT\n" << roff(kCopyright) << ".\n.PP\n" << roff(kLicence) << "\n";
}

}  // namespace cf
