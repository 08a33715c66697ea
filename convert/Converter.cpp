/*
 * Carries one run of lumetta-convert from its arguments to an exit status. runConvert answers
 * help, version and usage errors first, then takes one of three routes: describing files, one
 * conversion to a named output, or a loop of conversions into a folder. What was asked for goes to
 * standard output; notes, refusals and the summary go to standard error, so a report can be piped
 * on its own. One refused file does not stop the others, it only changes the final status.
 */
#include "Converter.h"

#include "Conversion.h"
#include "ConvertArguments.h"
#include "ConvertMessages.h"
#include "FileInfo.h"
#include "InfoReport.h"
#include "NetworkLookup.h"
#include "ProgressBar.h"
#include "Translation.h"

#include <cstdio>
#include <string>
#include <vector>

namespace lumetta {
namespace {

const char *usage()
{
    return translated("Uso: lumetta-convert [OPZIONI] INGRESSO USCITA\n"
                      "     lumetta-convert [OPZIONI] --to FORMATO -d CARTELLA INGRESSO...\n"
                      "     lumetta-convert --info [--json] FILE...\n");
}

// The numbers in this text are plain words that nothing checks: the default 128 repeats
// ConvertArguments::threshold, and the statuses 0, 1 and 2 repeat the constants of Converter.h.
// Change them together.
const char *help()
{
    return translated(
        // TRANSLATORS: the options' names and the formats' keys stay as
        // they are; keep the descriptions in one column.
        "Converte un logo o un'immagine nei formati dei telefoni Nokia (nol, ngg, nlm,\n"
        "nsl, npm, otb), in PNG o in GIF. INGRESSO è un file di quei formati o\n"
        "un'immagine che Qt sa leggere (PNG, BMP, GIF, PBM, PGM, PPM, XBM, JPEG); il\n"
        "formato di USCITA è dato dal suo nome o da --to. Un file che esiste non è\n"
        "mai sostituito senza --force.\n"
        "\n"
        "  --to FORMATO       nol, ngg, nlm, nsl, npm, otb, png o gif\n"
        "  -d CARTELLA        scrive ogni INGRESSO in CARTELLA, con il suo nome\n"
        "  --kind TIPO        per nlm: operator, caller, startup o picture\n"
        "  --network \"MCC MNC\" il codice di rete di un logo di operatore (nol)\n"
        "  --text TESTO       il testo di un messaggio con immagine (npm)\n"
        "  --text-layout      nol e ngg nel formato di testo del visualizzatore\n"
        "  --frame N          solo l'immagine N (1 la prima) di un'animazione\n"
        "  --threshold N      accesi i punti di luminanza sotto N (0-255, 128)\n"
        "  --dither           retinatura di Floyd-Steinberg\n"
        "  --invert           scambia le celle accese e spente\n"
        "  --size LxA         riduce o ingrandisce l'immagine a L x A celle\n"
        "  --force            sostituisce l'USCITA che esiste già\n"
        "  --info             descrive ogni FILE: formato, tipo, dimensione, immagini,\n"
        "                     rete di un logo di operatore (nome e paese), testo\n"
        "  --json             con --info, la descrizione in JSON\n"
        "  -h, --help         mostra questo aiuto\n"
        "  -v, --version      mostra la versione\n"
        "\n"
        "Stati di uscita: 0 convertito, 1 un file rifiutato, 2 uso errato.\n"
        "I nomi delle reti vengono da mobile-broadband-provider-info, quelli dei paesi\n"
        "da iso-codes.\n");
}

// Written by length and not as a format string, so a '%' in a file's name comes out as it is.
void printLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

// INPUT's name in FOLDER, with the format's suffix for its own.
std::string outputIn(const std::string &folder, const std::string &input,
                     const OutputFormat &format)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
    // "in/logo.bmp" gives "logo.bmp".
    std::string name = input.substr(input.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // Only the last suffix goes: "a.b.bmp" becomes "a.b". A dot in first place begins a hidden
    // file's name and is no suffix, so ".logo" stays whole.
    if (dot != std::string::npos && dot != 0)
        name.resize(dot);
    // A folder given as "out/" gets no second slash; with the key "png", both "out" and "out/"
    // turn "logo.bmp" into "out/logo.png".
    return folder + (folder.ends_with('/') ? "" : "/") + name + "." + std::string(format.key());
}

// --info: the report on standard output, each refusal and at most one note
// on standard error.
int describeFiles(const ConvertArguments &arguments)
{
    const NetworkLookup &lookup = NetworkLookup::installed();
    std::vector<FileInfo> files;
    bool refused = false;
    bool codes = false;
    for (const std::string &input : arguments.inputs) {
        // A refused file stays in the list as well, so the report functions receive one entry for
        // each input, in the order given.
        files.push_back(FileInfo::of(input, lookup));
        // read holds either the refusal or the facts, so the std::get in the other branch cannot
        // throw.
        if (const std::string *refusal = std::get_if<std::string>(&files.back().read)) {
            printLine(*refusal);
            refused = true;
        } else if (!std::get<PictureFacts>(files.back().read).networkCode.empty()) {
            codes = true;
        }
    }
    // Tested after the loop, so the note comes once however many files have a code, and not at all
    // when none has.
    if (codes && !lookup.namesAvailable())
        printLine(missingNamesNote(lookup.files().serviceProviders));
    const std::string report = arguments.json ? infoJson(files) : infoText(files);
    std::fwrite(report.data(), 1, report.size(), stdout);
    // Standard output is buffered, so a full disk may show only here. A report that did not get
    // out counts as a refusal, even when every file was read.
    if (std::fflush(stdout) != 0)
        return kConversionRefused;
    return refused ? kConversionRefused : kConverted;
}

} // namespace

int runConvert(int argc, const char *const argv[])
{
    const ConvertArguments arguments = parseConvertArguments(argc, argv);
    // Every outcome but Run returns from the switch, so the code below may rely on arguments that
    // passed the parser's checks.
    switch (arguments.outcome) {
    case ConvertArguments::Outcome::Help:
        std::fputs(usage(), stdout);
        std::fputs(help(), stdout);
        return std::fflush(stdout) == 0 ? kConverted : kConversionRefused;
    case ConvertArguments::Outcome::Version:
        std::fputs("lumetta-convert " LUMETTA_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? kConverted : kConversionRefused;
    case ConvertArguments::Outcome::UsageError:
        printLine("lumetta-convert: " + arguments.problem);
        std::fputs(usage(), stderr);
        return kConvertUsage;
    case ConvertArguments::Outcome::Run:
        break;
    }
    if (arguments.info)
        return describeFiles(arguments);

    // No folder means the two-name form: its one INPUT is inputs[0].
    if (!arguments.folder) {
        const ConversionOutcome outcome =
            convertFile(arguments.inputs[0], arguments.output, arguments);
        // Notes are printed before the refusal is looked at, so they appear whichever way the
        // conversion went.
        for (const std::string &note : outcome.notes)
            printLine(note);
        if (!outcome.refusal)
            return kConverted;
        printLine(*outcome.refusal);
        return kConversionRefused;
    }

    // Notes and refusals wait here while the bar is shown, as both use standard error and would
    // break into each other.
    std::vector<std::string> lines;
    std::size_t refused = 0;
    {
        // The enclosing block ends the bar's life before the first waiting line is printed.
        ProgressBar bar(stderr, arguments.inputs.size());
        for (std::size_t i = 0; i < arguments.inputs.size(); ++i) {
            // Shows how many files are done, not which is being read: three inputs give 0, 1 and 2
            // here, and 3 after the loop.
            bar.show(i);
            const std::string &input = arguments.inputs[i];
            ConversionOutcome outcome =
                convertFile(input, outputIn(*arguments.folder, input, arguments.format), arguments);
            lines.insert(lines.end(), outcome.notes.begin(), outcome.notes.end());
            if (outcome.refusal) {
                lines.push_back(std::move(*outcome.refusal));
                ++refused;
            }
        }
        bar.show(arguments.inputs.size());
    }
    for (const std::string &line : lines)
        printLine(line);
    // Five inputs with two refused give 3 converted and 2 refused, and the status
    // kConversionRefused.
    printLine(summaryLine(arguments.inputs.size() - refused, refused));
    return refused == 0 ? kConverted : kConversionRefused;
}

} // namespace lumetta
