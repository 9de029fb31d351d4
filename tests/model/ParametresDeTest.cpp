/*
 * Shields the global parameters from what a test does to them, and makes the parameter blocks the
 * tests feed to WinPreference. SetUp copies the globals and TearDown writes the copies back; in
 * between, Ecrire and Lire carry a block through a file, setting the current base as they go.
 * ConstruireBloc works without those globals: it cuts pieces out of a record image and sets the
 * annexes between them, in an order that depends on the version. BlocDeParametres calls it with
 * annexes sized from the grid.
 */
#include "ParametresDeTest.h"

#include <fstream>
#include <iterator>

#include "store/FluxFichier.h"
#include "store/WinBase.h"

namespace zem::tests {

namespace {

// One saved value for the whole program, filled by SetUp and read by TearDown, so two of these
// fixtures must not be active at once.
std::function<void()> DeclarationsSauvees;

void Ajouter(std::vector<std::uint8_t>& bloc, const std::uint8_t* p, std::size_t n) {
  bloc.insert(bloc.end(), p, p + n);
}

// Lowest byte first whatever the machine: 0x00180001 is added as 01 00 18 00.
void Ajouter32(std::vector<std::uint8_t>& bloc, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bloc.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

TypeVersion V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Version::Creer("ZEM", a, b, c, d);
}

// A derived fixture with its own SetUp must call this one, or TearDown would write empty copies
// over the globals.
void ParametresProteges::SetUp() {
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    infos_[static_cast<std::size_t>(b)] = WinPreference::InfosBase(b);
    donnees_[static_cast<std::size_t>(b)] = WinOuverture::DonneesBases[static_cast<std::size_t>(b)];
    sequences_[static_cast<std::size_t>(b)] = WinPreference::SequencesHoraires(b);
    html_[static_cast<std::size_t>(b)] = WinPreference::FichierHTML(b);
  }
  services_ = WinPreference::Services;
  // Services of their own, so that what the tests load (a relaxation set, a
  // logo) is not left to the tests that follow.
  WinPreference::Services = WinPreference::ServicesParDefaut();
  baseCourante_ = NetBase::BaseCourante;
  placesParHeure_ = WinOuverture::PlacesParHeure;
  versionBase_ = Version::VersionBase;
  // Saved before it is cleared on the next line; the other order would lose the function for the
  // tests that follow.
  DeclarationsSauvees = WinBase::Services.DeclarerTables;
  WinBase::Services.DeclarerTables = nullptr;
}

// GoogleTest runs this after a failed assertion too, so a failing test still gives the globals
// back.
void ParametresProteges::TearDown() {
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    WinPreference::InfosBase(b) = infos_[static_cast<std::size_t>(b)];
    WinOuverture::DonneesBases[static_cast<std::size_t>(b)] = donnees_[static_cast<std::size_t>(b)];
    WinPreference::SequencesHoraires(b) = sequences_[static_cast<std::size_t>(b)];
    WinPreference::FichierHTML(b) = html_[static_cast<std::size_t>(b)];
  }
  WinPreference::Services = services_;
  NetBase::BaseCourante = baseCourante_;
  WinOuverture::PlacesParHeure = placesParHeure_;
  Version::VersionBase = versionBase_;
  WinBase::Services.DeclarerTables = DeclarationsSauvees;
}

void ParametresProteges::DefinirGrille(std::int32_t b, std::int32_t jours, std::int32_t heures,
                                       std::int32_t places, int premierJour) {
  TypeInfosBase& r = WinPreference::InfosBase(b);
  r.JoursParSemaine = jours;
  r.HeuresParJour = heures;
  r.PlacesParJour = places;
  r.PremierJourDeLaSemaine = premierJour;
  // Comes last because the dimensions are worked out from the fields set above.
  WinPreference::CalculerDimensionsGrille(b);
}

std::vector<std::uint8_t> ParametresProteges::Ecrire(std::int32_t b) {
  // The counter is shared with Lire and goes up at each call, so no file is written over within a
  // test: a write, then a read, use "ecrit1" and "lu2".
  const std::string nom = dossier_.fichier("ecrit" + std::to_string(++numero_));
  TFluxFichier flux;
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
  // that gives one back.
  EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Creation));
  // The writer is not passed the base, so it is made current first; it stays current until the
  // test or TearDown changes it.
  NetBase::BaseCourante = b;
  EXPECT_TRUE(WinPreference::EcrireInfosBase(flux, NetBase::LimiteDonnees));
  flux.Fermer();
  std::ifstream f(nom, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

bool ParametresProteges::Lire(std::int32_t b, const std::vector<std::uint8_t>& bloc,
                              const TypeVersion& version) {
  const std::string nom = dossier_.fichier("lu" + std::to_string(++numero_));
  {
    // The inner block destroys the stream, which puts its last bytes in the file before it is
    // opened for reading.
    std::ofstream f(nom, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bloc.data()), static_cast<std::streamsize>(bloc.size()));
  }
  TFluxFichier flux;
  EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
  // Version and base are set before the call, as neither is among its arguments; both remain set
  // afterwards.
  Version::VersionBase = version;
  NetBase::BaseCourante = b;
  return WinPreference::LireInfosBase(flux, static_cast<std::uint32_t>(bloc.size()));
}

std::vector<std::uint8_t> ImageBMP(std::int32_t largeur, std::int32_t hauteur,
                                   std::uint8_t graine) {
  // Rounds a row up to a multiple of 4 bytes: 3 pixels are 9 bytes and give 12, while 4 pixels are
  // 12 bytes and stay 12.
  const auto ligne = static_cast<std::uint32_t>((largeur * 3 + 3) / 4 * 4);
  const std::uint32_t pixels = ligne * static_cast<std::uint32_t>(hauteur);
  std::vector<std::uint8_t> b = {'B', 'M'};
  // The pixels start after 54 bytes, 14 of file header and 40 of information header; an image of 3
  // by 2 has 24 bytes of rows, so a file size of 78.
  Ajouter32(b, 54 + pixels);
  Ajouter32(b, 0);
  Ajouter32(b, 54);
  Ajouter32(b, 40);
  Ajouter32(b, static_cast<std::uint32_t>(largeur));
  Ajouter32(b, static_cast<std::uint32_t>(hauteur));
  Ajouter32(b, 1 | (24u << 16));  // one plane, 24 bits a pixel
  Ajouter32(b, 0);                // no compression
  Ajouter32(b, pixels);
  Ajouter32(b, 2835);  // 72 dots an inch
  Ajouter32(b, 2835);
  Ajouter32(b, 0);
  Ajouter32(b, 0);
  // Here x counts bytes, not pixels, so the three colours of a pixel differ. Seed 10 at y = 1, x =
  // 2 gives 10 + 31 + 14 = 55; larger sums wrap at 256.
  for (std::int32_t y = 0; y < hauteur; ++y) {
    for (std::int32_t x = 0; x < largeur * 3; ++x)
      b.push_back(static_cast<std::uint8_t>(graine + 31 * y + 7 * x));
    for (std::uint32_t x = static_cast<std::uint32_t>(largeur * 3); x < ligne; ++x) b.push_back(0);
  }
  return b;
}

// The offsets in ConstruireBloc count from the start of this copy.
std::vector<std::uint8_t> Image(const TypeInfosBase& infos) {
  std::vector<std::uint8_t> image(sizeof infos);
  std::memcpy(image.data(), &infos, sizeof infos);
  return image;
}

std::vector<std::uint8_t> ConstruireBloc(const std::vector<std::uint8_t>& image,
                                         const TAnnexesBloc& annexes, const TypeVersion& version) {
  const bool avant11 = Version::EstAnterieure(version, {11});
  const bool avant12 = Version::EstAnterieure(version, {12});
  std::vector<std::uint8_t> bloc;
  auto piece = [&](std::size_t decalage, std::size_t taille) {
    Ajouter(bloc, image.data() + decalage, taille);
  };
  piece(272, 1);
  piece(280, 16);
  piece(297, 16);
  // Before version 12 the last 4 of these 24 bytes are left out, here and in the piece at 360.
  piece(316, avant12 ? 20 : 24);
  piece(341, 16);
  piece(360, avant12 ? 20 : 24);
  piece(384, 1);
  piece(388, 28);
  piece(416, 1);
  // Five pieces of 4 bytes, at 420, 424, 428, 432 and 436.
  for (std::size_t d = 420; d <= 436; d += 4) piece(d, 4);
  piece(440, 8);
  piece(448, 8);
  piece(471, 7);
  piece(478, 16);
  piece(496, 5900);
  piece(6396, 7);
  piece(6403, 4);
  piece(6408, 40);
  if (avant11) Ajouter(bloc, annexes.Etablissement.data(), annexes.Etablissement.size());
  piece(6448, 4);
  piece(6452, 21);
  piece(6476, 16);
  piece(6492, 1);
  piece(6496, 44);
  piece(6540, 108);
  piece(6648, 1);
  piece(6649, 1);
  piece(6650, 1);
  piece(6652, 16);
  piece(6668, 1);
  piece(6669, 1);
  piece(6670, 1);
  Ajouter32(bloc, annexes.MotOptions);
  Ajouter(bloc, annexes.Assouplissements.data(), annexes.Assouplissements.size());
  piece(6684, 1);
  piece(6685, 1);
  piece(6686, 1);
  piece(6688, 4);
  piece(6692, 1);
  piece(6693, 1);
  if (avant11) {
    std::uint8_t date[8];
    std::memcpy(date, &annexes.DateEtablissement, 8);
    Ajouter(bloc, date, 8);
  }
  piece(6694, 1);
  piece(6695, 1);
  for (std::size_t d = 6696; d <= 6708; d += 4) piece(d, 4);
  piece(6712, 8);
  piece(6720, 4);
  piece(6724, 1);
  piece(6725, 1);
  piece(6726, 11);
  piece(6737, 11);
  piece(6748, 217);
  // These three go in without a length, so their sizes must agree with the grid held in the image.
  Ajouter(bloc, annexes.Horaires1.data(), annexes.Horaires1.size());
  Ajouter(bloc, annexes.Horaires2.data(), annexes.Horaires2.size());
  Ajouter(bloc, annexes.Sequences.data(), annexes.Sequences.size());
  if (!avant11) {
    piece(6980, 4);
    piece(6984, 268);
  }
  piece(7252, 256);
  if (!avant12) piece(7508, 424);
  // Tested apart from its neighbours: a block of version 11 has this byte but neither the piece
  // before it nor the two after.
  if (!avant11) piece(7932, 1);
  if (!avant12) {
    piece(7936, 16);
    piece(7952, 4);
  }
  if (!Version::EstAnterieure(version, {12, 0, 2, 0})) piece(7960, 8);
  if (!Version::EstAnterieure(version, {12, 0, 6, 0})) {
    // The length is written even for an empty name, as four zero bytes; the logo below follows the
    // same rule.
    Ajouter32(bloc, static_cast<std::uint32_t>(annexes.FichierHTML.size()));
    Ajouter(bloc, reinterpret_cast<const std::uint8_t*>(annexes.FichierHTML.data()),
            annexes.FichierHTML.size());
  }
  if (!avant12) {
    Ajouter32(bloc, static_cast<std::uint32_t>(annexes.Logo.size()));
    Ajouter(bloc, annexes.Logo.data(), annexes.Logo.size());
  }
  return bloc;
}

std::vector<std::uint8_t> BlocDeParametres(const TypeInfosBase& infos, const TypeVersion& version) {
  TAnnexesBloc annexes;
  // Sizes follow the grid: 10 places a day give 11 x 24 = 264 bytes, and 8 hours give 48 bytes of
  // sequences.
  annexes.Horaires1.assign((static_cast<std::size_t>(infos.PlacesParJour) + 1) * 24, 0);
  annexes.Horaires2 = annexes.Horaires1;
  annexes.Sequences.assign(static_cast<std::size_t>(infos.HeuresParJour) * 6, 0);
  annexes.Assouplissements.assign(Version::EstAnterieure(version, {11}) ? 133 : 196, 0);
  // Filled for any version, but ConstruireBloc uses it only before 11.
  annexes.Etablissement.assign(1400, 0);
  return ConstruireBloc(Image(infos), annexes, version);
}

}  // namespace zem::tests
