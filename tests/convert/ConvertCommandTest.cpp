// lumetta-convert's command line and refusals: a usage error is status 2 and
// one line before the usage, a file that cannot be converted status 1 and
// one line that says why; either way nothing is written.

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"

#include <QImage>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kUsage = "Uso: lumetta-convert [OPZIONI] INGRESSO USCITA\n"
                           "     lumetta-convert [OPZIONI] --to FORMATO -d CARTELLA INGRESSO...\n"
                           "     lumetta-convert --info [--json] FILE...\n";
const std::string kFormats = " (formati: nol, ngg, nlm, nsl, npm, otb, png, gif)";

// A picture Qt reads, of the size given, black on white.
std::string writePng(const TempDirectory &dir, const std::string &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    const std::string path = (dir.path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
}

} // namespace

TEST(ConvertCommand, AUsageErrorSaysWhatIsWrongAndWritesNothing)
{
    TempDirectory dir;
    const std::string in = writePng(dir, "in.png", 12, 5);
    const std::string out = (dir.path() / "out").string();
    const struct
    {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{"--size", "0x14", in, out + ".nol"},
         "dimensione non valida: \"0x14\" (LxA, da 1x1 a 65535x65535 per nol)"},
        {{"--size", "256x10", in, out + ".nlm"},
         "dimensione non valida: \"256x10\" (LxA, da 1x1 a 255x255 per nlm)"},
        {{"--size=73x14", "--text-layout", in, out + ".ngg"},
         "dimensione non valida: \"73x14\" (LxA, da 1x1 a 72x14 per ngg)"},
        {{"--size", "72", in, out + ".png"},
         "dimensione non valida: \"72\" (LxA, da 1x1 a 65535x65535 per png)"},
        {{"--network", "722", in, out + ".nol"},
         "codice di rete non valido: \"722\" (\"MCC MNC\", due numeri fino a 999)"},
        {{"--network", "72a 10", in, out + ".nol"},
         "codice di rete non valido: \"72a 10\" (\"MCC MNC\", due numeri fino a 999)"},
        {{"--network", "1000 1", in, out + ".nol"},
         "codice di rete non valido: \"1000 1\" (\"MCC MNC\", due numeri fino a 999)"},
        {{"--network", "222 10", in, out + ".ngg"}, "--network vale solo per i contenitori nol"},
        {{"--network", "222 10", "--text-layout", in, out + ".nol"},
         "--network vale solo per i contenitori nol"},
        {{"--text",
          "\xE2\x82\xAC"
          "uro",
          in, out + ".npm"},
         "il testo \"\xE2\x82\xAC"
         "uro\" ha caratteri fuori da ISO 8859-1"},
        {{"--text", std::string(255, 'a') + "\xC3\xA8", in, out + ".npm"},
         "il testo ha 256 caratteri; il formato npm ne tiene al più 255"},
        {{"--text", "Ciao", in, out + ".nol"}, "--text vale solo per npm"},
        {{"--to", "bmp", in, out}, "formato sconosciuto: \"bmp\"" + kFormats},
        {{in, out + ".bmp"},
         "il nome \"" + out + ".bmp\" non dice il formato; va dato con --to" + kFormats},
        {{"--colour", in, out + ".nol"}, "opzione sconosciuta: --colour"},
        {{"--force=yes", in, out + ".nol"}, "opzione sconosciuta: --force=yes"},
        {{"--kind", "caller", in, out + ".nol"},
         "--kind vale solo per nlm: il formato nol ha il suo"},
        {{"--kind", "boot", in, out + ".nlm"},
         "tipo sconosciuto: \"boot\" (operator, caller, startup, picture)"},
        {{"--text-layout", in, out + ".nlm"}, "--text-layout vale solo per nol e ngg"},
        {{"--threshold", "256", in, out + ".nol"}, "soglia non valida: \"256\" (da 0 a 255)"},
        {{"--threshold", "-1", in, out + ".nol"}, "soglia non valida: \"-1\" (da 0 a 255)"},
        {{"--frame", "0", in, out + ".nol"}, "immagine non valida: \"0\" (da 1 in su)"},
        {{"-d", dir.native(), in}, "con -d serve --to FORMATO"},
        {{"--to", "nol", "-d", dir.native()}, "manca il file da convertire"},
        {{in}, "mancano i nomi dei file"},
        {{in, in, out + ".nol"}, "troppi nomi di file (più file vanno convertiti con --to e -d)"},
        {{in, out + ".nol", "--network"}, "manca il valore di --network"},
        {{"--json", in, out + ".nol"}, "--json vale solo con --info"},
        {{"--info", "--to", "png", in}, "--info non va con --to"},
        {{in, "--info", "--force"}, "--info non va con --force"},
        {{"--info", "--json"}, "manca il file da descrivere"},
    };
    const auto before = folderContents(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        const ProgramRun run = convert(dir, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "lumetta-convert: " + c.problem + "\n" + kUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}

TEST(ConvertCommand, HelpAndVersionGoToStandardOutput)
{
    TempDirectory dir;
    for (const char *option : {"--help", "-h"}) {
        const ProgramRun run = convert(dir, {option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.starts_with(kUsage)) << run.out;
        EXPECT_NE(run.out.find("--network \"MCC MNC\""), std::string::npos);
        EXPECT_NE(run.out.find("Stati di uscita: 0 convertito, 1 un file rifiutato, 2 uso errato."),
                  std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    for (const char *option : {"--version", "-v"}) {
        const ProgramRun run = convert(dir, {option});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "lumetta-convert 1.0\n");
    }
}

TEST(ConvertCommand, AFileThatCannotBeConvertedSaysWhyAndWritesNothing)
{
    TempDirectory dir;
    const auto path = [&](const std::string &name) { return (dir.path() / name).string(); };
    const Drawing second = Drawing::random(kFace.width, kFace.height, 3);
    const std::string twoFrames = dir.write("two.nlm", nlm(1, {kFace, second})).string();
    const std::string cutNlm = nlm(0, {kFace});
    dir.write("cut.nlm", cutNlm.substr(0, cutNlm.size() - 1));
    std::string badKind = nlm(0, {kFace});
    badKind[5] = 4;
    dir.write("kind.nlm", badKind);
    const std::string container = logoContainer(true, kFace);
    dir.write("cut.nol", container.substr(0, container.size() - 1));
    dir.write("junk.bin", std::string("\x01\x02\x03 not a picture", 18));
    dir.write("empty.png");
    dir.write("blank.nol", std::string(30, ' ') + "\r\n");
    const std::string wide = writePng(dir, "wide.png", 300, 3);
    const std::string tall = writePng(dir, "tall.png", 10, 66);
    const std::string logo = writePng(dir, "logo.png", 73, 14);
    const std::string png = ProgramRun::contents(wide);
    dir.write("cut.png", png.substr(0, png.size() / 2));
    dir.write("earlier.nol", "an earlier file");
    dir.makeDirectory("folder.nol");
    dir.makeDirectory("input.nol");
    ASSERT_EQ(::mkfifo(path("fifo.nol").c_str(), 0600), 0);
    fs::create_hard_link(twoFrames, path("linked.nlm"));
    fs::create_symlink(twoFrames, path("symlinked.nlm"));

    const std::string read = "Impossibile leggere il logo \"";
    const std::string write = "Impossibile scrivere l'immagine \"";
    const std::string convertIt = "Impossibile convertire \"";
    const struct
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{path("cut.nlm"), path("out.png")},
         read + path("cut.nlm") + "\": il file è più corto dell'immagine che dichiara."},
        {{path("kind.nlm"), path("out.png")},
         read + path("kind.nlm") + "\": l'intestazione contiene valori non validi."},
        {{path("cut.nol"), path("out.ngg")},
         read + path("cut.nol") + "\": il file è più corto dell'immagine che dichiara."},
        {{path("empty.png"), path("out.nol")}, read + path("empty.png") + "\": il file è vuoto."},
        {{path("blank.nol"), path("out.ngg")},
         read + path("blank.nol") + "\": nessuna cella del logo vale \"0\" o \"1\"."},
        {{path("input.nol"), path("out.ngg")}, read + path("input.nol") + "\": è una cartella."},
        {{path("junk.bin"), path("out.nol")},
         "Impossibile leggere \"" + path("junk.bin") +
             "\": il contenuto non è né un logo né un'immagine di un formato conosciuto."},
        {{path("cut.png"), path("out.nol")},
         "Impossibile leggere l'immagine \"" + path("cut.png") +
             "\": i suoi dati non sono validi o sono incompleti."},
        {{wide, path("out.nlm")},
         convertIt + wide +
             "\": l'immagine è di 300\u00A0×\u00A03 punti e il formato NLM ne tiene al più "
             "255\u00A0×\u00A0255 (--size la riduce)."},
        {{tall, path("out.nsl")},
         convertIt + tall +
             "\": l'immagine è di 10\u00A0×\u00A066 punti e il formato NSL ne tiene al più "
             "96\u00A0×\u00A065 (--size la riduce)."},
        {{"--text-layout", logo, path("out.nol")},
         convertIt + logo +
             "\": l'immagine è di 73\u00A0×\u00A014 punti e il formato NOL ne tiene al più "
             "72\u00A0×\u00A014 (--size la riduce)."},
        {{"--frame", "3", twoFrames, path("out.png")},
         convertIt + twoFrames + "\": non ha l'immagine 3: ne ha 2."},
        {{"--frame", "2", logo, path("out.png")},
         convertIt + logo + "\": non ha l'immagine 2: ne ha una sola."},
        {{twoFrames, path("earlier.nol")},
         write + path("earlier.nol") + "\": esiste già (--force lo sostituisce)."},
        {{"--force", twoFrames, path("folder.nol")},
         write + path("folder.nol") + "\": è una cartella."},
        {{"--force", twoFrames, path("fifo.nol")},
         write + path("fifo.nol") + "\": non è un file normale."},
        {{"--force", twoFrames, path("linked.nlm")},
         write + path("linked.nlm") + "\": è il file da convertire."},
        {{"--force", twoFrames, path("symlinked.nlm")},
         write + path("symlinked.nlm") + "\": è il file da convertire."},
        {{"--force", twoFrames, twoFrames}, write + twoFrames + "\": è il file da convertire."},
        {{twoFrames, path("missing/out.nol")},
         write + path("missing/out.nol") + "\": la cartella \"" + path("missing") +
             "\" non esiste."},
    };
    const auto before = folderContents(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const ProgramRun run = convert(dir, c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}
