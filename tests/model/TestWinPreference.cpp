// The parameters of a base: defaults, the block of the base file by version,
// what is derived when it is read, its failures, and the snapshots.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <random>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/ModesConsultation.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"

namespace zem::tests {
namespace {

using WinPreference::InfosBase;

// A record holding, in every stored field, a value other than its default,
// in the form the reader leaves it (dates on whole weeks, exactly the grid's
// worked days, weights normalised...).
TypeInfosBase Reference() {
  // The record starts from zeroed memory so that its padding and reserved bytes are known. The
  // tests compare records byte by byte and build blocks from the raw image, so a stray byte there
  // would count as a difference.
  TypeInfosBase r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  r.Version = V(12, 0, 9, 2);
  r.ConsultationAutorisee = 1;
  // The explicit length of 16 keeps the zero byte inside the text. Without it the string would end
  // after "mot", and the test would not show that stored passwords keep their full width.
  r.MotDePasseConsultation1 = std::string("mot\0de passe 1..", 16);
  r.DroitsConsultation1 = {1, 1, 0, 1, 0, 1, 1, 0, 1, {0, 0, 0}, 2, 3, 1, 0, 1, 1};
  r.MotDePasseConsultation2 = std::string("\x01\x02\x03 second mode.", 16);
  r.DroitsConsultation2 = {0, 1, 1, 0, 1, 0, 0, 1, 0, {0, 0, 0}, 0, 5, 0, 1, 0, 1};
  r.ModificationImpressionSansMotDePasse = 0;
  r.PlacesParJour = 22;
  r.JoursParSemaine = 6;
  r.HeuresParJour = 11;
  r.PremierJourDeLaSemaine = 3;  // Tuesday
  r.DenominateurAlternance = 34;
  r.DateDebutAnnee = EncodeDate(2020, 9, 1);       // a Tuesday
  // The year covers 44 whole weeks. The last day is 307 days after Tuesday 1 September 2020, which
  // is Monday 5 July 2021. Reading therefore moves neither date, and SemainesAnnee below runs from
  // 1 to 44 to match.
  r.DateFinAnnee = r.DateDebutAnnee + 7 * 44 - 1;  // a Monday
  // The derived sizes must agree with the grid above: 22 places over 11 hours give 2 places per
  // hour, and 22 places over 6 days give 132 per week. The reader works them out again, so other
  // values here would not survive a read.
  r.PlacesParHeure = 2;
  r.PlacesParSemaine = 132;
  for (int i = 0; i < 6; ++i) r.JoursOuvres[i] = 1;
  r.MatinsNonTravailles[2] = 1;
  r.ApresMidisNonTravailles[1] = 1;
  r.ApresMidisNonTravailles[4] = 1;
  r.DemiPension.DemiPension = 1;
  r.DemiPension.Repartition = 1;
  r.DemiPension.DebutDemiPension = 9;
  r.DemiPension.FinDemiPension = 12;
  for (int s = 0; s < 4; ++s) {
    // Each service gets its own values, so a service read at the wrong offset shows up. The cell
    // [s * 10][s] moves with the service, and [51][6] is the last cell of the table, which catches
    // a table read too short.
    TServiceDemiPension& service = r.DemiPension.ServiceDemiPension[s];
    service.DebutService = 9 + s;
    service.FinService = 10 + s;
    service.MaximumClasses = 4 + s;
    service.OccupationService[s * 10][s] = 100 + s;
    service.OccupationService[51][6] = -s;
    service.ServiceActif = s < 2 ? 1 : 0;
  }
  r.JoursConcernesParDemiPension[0] = 1;
  r.JoursConcernesParDemiPension[3] = 1;
  r.RecreationActive[0] = 1;
  r.RecreationActive[1] = 0;
  r.PositionRecreation[0] = 3;
  r.PositionRecreation[1] = 14;
  r.ParametresSites.ModeChangementSite = 2;
  r.ParametresSites.Pauses[0] = {1, {}, 3};
  r.ParametresSites.Pauses[1] = {1, {}, 11};
  r.ParametresSites.Pauses[2] = {0, {}, 21};
  r.ParametresSites.MaxChangementsProfesseurs = 2;
  r.ParametresSites.MaxChangementsClasses = 4;
  r.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
  r.SemainesQ1 = {1, 3, 5};
  r.SemainesQ2 = {2, 4, 6};
  r.CouleursSemaines[0] = 0x112233;
  r.CouleursSemaines[1] = 0x445566;
  r.CouleursSemaines[2] = 0x778899;
  r.CouleursSemaines[3] = 0xAABBCC;
  r.FrequencesActives = 1;
  // Entries 4 and 10 already hold -200 and -30, the values the reader gives to negative weights
  // there. Entry 9 is -35 because 0 or -70 would make the reader ask for the grouping weight to be
  // computed.
  const std::int32_t poids[11] = {1, 2, 3, 4, -200, 6, 7, 8, 9, -35, -30};
  std::memcpy(r.PoidsCriteres, poids, sizeof poids);
  r.RegrouperMiJournee = 0;
  r.OptionsQuinzaine = 0x0D;
  r.HeuresPleinesApresPause = 1;
  r.PoidsMaxDemiJournee = 120;
  r.LimitePoidsMatin = 40;
  r.LimitePoidsJournee = 70;
  r.LimitePoidsApresMidi = 50;
  r.JourneesAIgnorer = 0x12;
  r.EquilibrerServicesDemiPension = 1;
  r.EtalerCours = 1;
  // Option n is stored as bit n - 18 of a 32-bit word, so 29, 31 and 32 become bits 11, 13 and 14.
  // Leaving 30 out gives a gap at bit 12 that a shifted mapping would not reproduce.
  r.OptionsCalcul = {29, 31, 32};
  r.TrousMiJourneeProfesseurs = 0;
  r.TrousMiJourneeClasses = 1;
  r.ConformiteMEF = 0;
  r.DernierNumeroServiceGEP = 0x01020304;
  r.BaseIssueDeGEP = 1;
  r.FormatGEP = 3;
  r.RepartiteurIndisponibilites = 0;
  r.TotalDGH = 123456;
  r.HSADGH = 789;
  r.EffectifParClasse = 28;
  r.EffectifParGroupe = 14;
  r.GererEleves = 1;
  r.GenreListeEleves = 2;
  r.RessourceListeEleves = 17;
  r.ServiceProfesseurParDefaut = 1140;
  r.OptionAffichageGrille = 1;
  r.AfficherDisciplineProfesseur = 1;
  r.NomSemaineA = "Semaine A";
  r.NomSemaineB = "Semaine B";
  for (int i = 0; i < 7; ++i) r.NomsExtractions[i] = "Extraction " + std::to_string(i + 1);
  r.SauvegardeAutomatique = 0;
  r.DelaiSauvegarde = 7;
  r.ArchivageAutomatique = 0;
  r.ModesArchivage = 1;
  r.HeureArchivage = 600;
  r.DossierArchives = "/srv/archives";
  r.NombreArchives = 9;
  r.CommentaireFichier = "Collège Jean Moulin";
  // The letterhead is filled through its raw bytes with a pattern in which neighbours differ, so a
  // piece that is shifted or cut short changes the comparison whatever the fields are.
  auto* entete = reinterpret_cast<std::uint8_t*>(&r.EnTete);
  for (std::size_t i = 0; i < sizeof r.EnTete; ++i)
    entete[i] = static_cast<std::uint8_t>(i * 7 + 3);
  r.CalculRencontres = 5;
  r.PrevisionParClasses = 1;
  r.OptionDetailMEF = 1;
  r.DatePrevision = 44000.0;
  r.ExportAutoActif = 1;
  r.ExportAutoChangements = 2;
  r.ExportAutoAEnregistrement = 3;
  r.ExportAutoUnSeulJeu = 4;
  r.DerniereMAJSMS = 44100.75;
  return r;
}

// The word stored for the options {29, 31, 32}.
constexpr std::uint32_t MotOptionsReference = (1u << 11) | (1u << 13) | (1u << 14);

// Builds n half-hour times starting at 8h00, moved on by decalage half hours. With a shift of 1,
// entry 3 gives 8 + 4 / 2 and an even sum, hence "10h00". The two lists of a base use shifts 0 and
// 1, so swapping them is detected.
std::vector<THorairePlace> Horaires(std::size_t n, int decalage) {
  std::vector<THorairePlace> h(n, THorairePlace{});
  for (std::size_t i = 0; i < n; ++i) {
    h[i].Heure = std::to_string(8 + (i + decalage) / 2) + "h" + ((i + decalage) % 2 ? "30" : "00");
    h[i].AfficheEcran = i % 2;
    h[i].AfficheImpression = 1;
  }
  return h;
}

// The printing flag is set on one entry in three while the screen flag is set on all, so the two
// cannot be exchanged unnoticed.
std::vector<TSequenceHoraire> Sequences(std::size_t n) {
  std::vector<TSequenceHoraire> s(n, TSequenceHoraire{});
  for (std::size_t i = 0; i < n; ++i) {
    s[i].Libelle = "S" + std::to_string(i + 1);
    s[i].AfficheEcran = 1;
    s[i].AfficheImpression = i % 3 == 0;
  }
  return s;
}

template <class T>
std::vector<std::uint8_t> Octets(const std::vector<T>& v) {
  // Gives the raw memory of the elements, as the blocks store them, so T has to be trivially
  // copyable. The empty case skips the copy because data() may then be null, which memcpy does not
  // accept even for zero bytes.
  std::vector<std::uint8_t> o(v.size() * sizeof(T));
  if (!v.empty()) std::memcpy(o.data(), v.data(), o.size());
  return o;
}

// The first byte where two records differ, for the failure message.
std::optional<std::size_t> PremiereDifference(const TypeInfosBase& a, const TypeInfosBase& b) {
  // The comparison includes padding and reserved bytes, which is stricter than comparing fields.
  // The result is an offset inside the record, not inside a stored block, where the pieces are
  // packed differently.
  const auto* x = reinterpret_cast<const std::uint8_t*>(&a);
  const auto* y = reinterpret_cast<const std::uint8_t*>(&b);
  for (std::size_t i = 0; i < sizeof a; ++i)
    if (x[i] != y[i]) return i;
  return std::nullopt;
}

// Where pieces begin in a block of the current layout.
constexpr std::size_t PositionMotOptions = 1 + 16 + 16 + 24 + 16 + 24 + 1 + 28 + 1 + 5 * 4 + 8 + 8 +
                                           7 + 16 + 5900 + 7 + 4 + 40 + 4 + 21 + 16 + 1 + 44 + 108 +
                                           1 + 1 + 1 + 16 + 1 + 1 + 1;
// The options word starts at byte 6353 and takes four bytes, so the relaxation set starts at 6357.
// Both positions hold for the current layout alone: a piece added or resized before them must be
// reflected in the sum above.
constexpr std::size_t PositionAssouplissements = PositionMotOptions + 4;

// Common ground of the tests. A slot filled by PoserReference is what the writer is given, and
// AnnexesReference supplies the same content to ConstruireBloc, which builds the expected block
// without going through the writer. The two must be kept in step, or the layout test fails for a
// reason unrelated to the code under test.
class Parametres : public ParametresProteges {
 protected:
  // Puts the reference record, with its arrays and texts, in a slot.
  void PoserReference(std::int32_t b, const TypeInfosBase& r = Reference()) {
    // The record goes in before the grid is computed, because the writer takes the grid from the
    // cache when that is usable. A cache left from an earlier grid would end up in the block and
    // in the record.
    InfosBase(b) = r;
    WinPreference::CalculerDimensionsGrille(b);
    auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(b)];
    // There is one time more than there are places: 22 places need 23 entries. The reader keeps
    // the same rule for the arrays it fills. The sequences, in contrast, number exactly one per
    // hour.
    d.Horaires1 = Horaires(static_cast<std::size_t>(r.PlacesParJour) + 1, 0);
    d.Horaires2 = Horaires(static_cast<std::size_t>(r.PlacesParJour) + 1, 1);
    WinPreference::SequencesHoraires(b) = Sequences(static_cast<std::size_t>(r.HeuresParJour));
    WinPreference::FichierHTML(b) = "publication/index.html";
  }

  // The annexes of the reference record, for the builder of blocks.
  static TAnnexesBloc AnnexesReference(const TypeVersion& version = V(12, 0, 9, 2),
                                       const TypeInfosBase& r = Reference()) {
    TAnnexesBloc a;
    a.Horaires1 = Octets(Horaires(static_cast<std::size_t>(r.PlacesParJour) + 1, 0));
    a.Horaires2 = Octets(Horaires(static_cast<std::size_t>(r.PlacesParJour) + 1, 1));
    a.Sequences = Octets(Sequences(static_cast<std::size_t>(r.HeuresParJour)));
    a.MotOptions = MotOptionsReference;
    // The relaxation set takes 133 bytes before version 11 and 196 from then on. The size has to
    // follow the version passed in, since every later piece of the block is found by counting past
    // this one.
    const bool avant11 = Version::EstAnterieure(version, {11});
    a.Assouplissements.assign(avant11 ? 133 : 196, 0);
    for (std::size_t i = 0; i < a.Assouplissements.size(); ++i)
      a.Assouplissements[i] = static_cast<std::uint8_t>(i + 1);
    // The establishment data and its date are set whatever the version. The versions test expects
    // them to be delivered for blocks older than 11 and not for the others.
    a.Etablissement.assign(1400, 0x5A);
    a.DateEtablissement = 36500.0;
    a.FichierHTML = "publication/index.html";
    return a;
  }

  // Slot b given its defaults before a read (what a fresh slot holds).
  static void Vierge(std::int32_t b) {
    // Leaves b as the current base, which tests calling this must expect. The defaults matter to
    // the result of a read: a piece that an old version does not store keeps the value put here.
    NetBase::BaseCourante = b;
    WinPreference::InitialiserInfosBase(b);
    WinPreference::CalculerDimensionsGrille(b);
  }
};

// Checks the writer against the independently built block first, then the reader, then a second
// write. A mistake shared by reader and writer would pass a plain round trip but fails the first
// comparison.
TEST_F(Parametres, TheWriterFollowsTheLayoutAndABlockReadBackIsIdentical) {
  // The expected block has no logo, so one left by an earlier test must not be written with this
  // base.
  WinPreference::Services.ViderLogo();
  PoserReference(2);
  const std::vector<std::uint8_t> bloc = Ecrire(2);
  TAnnexesBloc annexes = AnnexesReference();
  annexes.Assouplissements.assign(196, 0);  // only the first base stores the relaxation set
  EXPECT_EQ(bloc, ConstruireBloc(Image(Reference()), annexes, V(12, 0, 9, 2)));

  Vierge(3);
  ASSERT_TRUE(Lire(3, bloc, V(12, 0, 9, 2)));
  // The message below dereferences the optional, which is correct because the assertion evaluates
  // what is streamed into it when it fails, and at that point there is a value.
  const auto difference = PremiereDifference(InfosBase(3), Reference());
  EXPECT_FALSE(difference.has_value()) << "les enregistrements diffèrent à l'octet " << *difference;
  const auto& d3 = WinOuverture::DonneesBases[3];
  EXPECT_EQ(Octets(d3.Horaires1), annexes.Horaires1);
  EXPECT_EQ(Octets(d3.Horaires2), annexes.Horaires2);
  EXPECT_EQ(Octets(WinPreference::SequencesHoraires(3)), annexes.Sequences);
  EXPECT_EQ(WinPreference::FichierHTML(3), "publication/index.html");
  EXPECT_EQ(Ecrire(3), bloc);
}

// The first block is not compared with its rewrite, because reading normalises dates, weights and
// reserved bytes. What must hold is that a second read and write changes nothing more: slot 4 has
// to give the same block and the same record as slot 3.
TEST_F(Parametres, RandomBlocksAreStableOnceRead) {
  // The fixed seed makes the blocks the same on each run, so a failing trial can be replayed from
  // its number.
  std::mt19937 aleas(20240611);
  for (int essai = 0; essai < 20; ++essai) {
    SCOPED_TRACE(essai);
    std::vector<std::uint8_t> image(sizeof(TypeInfosBase));
    for (auto& o : image) o = static_cast<std::uint8_t>(aleas());
    // Only the grid and the dates must be such as a base can hold.
    const std::int32_t heures = 1 + static_cast<std::int32_t>(aleas() % 24);
    // The places are a multiple of the hours, between 1 and 6 per hour, so there is never less
    // than one place per hour. The largest grid has 24 * 6 = 144 places a day, well under the
    // limit of one per minute.
    const std::int32_t places = heures * (1 + static_cast<std::int32_t>(aleas() % 6));
    const std::int32_t jours = 1 + static_cast<std::int32_t>(aleas() % 7);
    // Offsets into the raw record: places at 420, days at 424, hours at 428, and the two dates at
    // 440 and 448. They depend on the memory layout of TypeInfosBase and must follow any change to
    // it.
    OctetsFichier::Ecrire32(image.data() + 420, static_cast<std::uint32_t>(places));
    OctetsFichier::Ecrire32(image.data() + 424, static_cast<std::uint32_t>(jours));
    OctetsFichier::Ecrire32(image.data() + 428, static_cast<std::uint32_t>(heures));
    const double debut = 40000 + static_cast<double>(aleas() % 5000);
    // The span reaches 499 days, so some trials also go through the cut of a year that is too
    // long. The last date is never before the first.
    const double fin = debut + static_cast<double>(aleas() % 500);
    std::memcpy(image.data() + 440, &debut, 8);
    std::memcpy(image.data() + 448, &fin, 8);
    TAnnexesBloc annexes;
    auto hasard = [&](std::size_t n) {
      std::vector<std::uint8_t> v(n);
      for (auto& o : v) o = static_cast<std::uint8_t>(aleas());
      return v;
    };
    // The sizes follow the grid drawn above, with one entry more than the places at 24 bytes each
    // and one sequence of 6 bytes per hour. Any other size would shift the pieces after them and
    // make the read fail.
    annexes.Horaires1 = hasard((static_cast<std::size_t>(places) + 1) * 24);
    annexes.Horaires2 = hasard((static_cast<std::size_t>(places) + 1) * 24);
    annexes.Sequences = hasard(static_cast<std::size_t>(heures) * 6);
    annexes.MotOptions = static_cast<std::uint32_t>(aleas());
    annexes.Assouplissements = hasard(196);
    annexes.FichierHTML = "page" + std::to_string(aleas() % 1000) + ".htm";
    // About one trial in four has no logo. The others use images of 1 to 9 pixels a side, so the
    // widths cover the different row paddings of a BMP, whose rows are aligned on four bytes.
    annexes.Logo = aleas() % 4 == 0 ? std::vector<std::uint8_t>{}
                                    : ImageBMP(1 + static_cast<std::int32_t>(aleas() % 9),
                                               1 + static_cast<std::int32_t>(aleas() % 9),
                                               static_cast<std::uint8_t>(aleas()));
    const std::vector<std::uint8_t> bloc = ConstruireBloc(image, annexes, V(12, 0, 9, 2));

    Vierge(3);
    ASSERT_TRUE(Lire(3, bloc, V(12, 0, 9, 2)));
    // This rewrite is the normalised form of the random block, and is the reference for the rest
    // of the trial.
    const std::vector<std::uint8_t> premier = Ecrire(3);
    Vierge(4);
    ASSERT_TRUE(Lire(4, premier, V(12, 0, 9, 2)));
    EXPECT_EQ(Ecrire(4), premier);
    const auto difference = PremiereDifference(InfosBase(3), InfosBase(4));
    EXPECT_FALSE(difference.has_value()) << "octet " << *difference;
    // The half-board block came through as stored (its reserved bytes aside).
    const auto& demi = InfosBase(3).DemiPension;
    EXPECT_EQ(demi.DebutDemiPension,
              static_cast<std::int32_t>(OctetsFichier::Lire32(image.data() + 500)));
    // The last cell of the last service: 3 * 1472 skips three services, 12 skips the head of the
    // fourth, and 363 is row 51 of 7 columns plus 6. It can match only if the whole half-board
    // block was read at the right place and size.
    EXPECT_EQ(demi.ServiceDemiPension[3].OccupationService[51][6],
              static_cast<std::int32_t>(
                  OctetsFichier::Lire32(image.data() + 508 + 3 * 1472 + 12 + 4 * 363)));
  }
}

struct CasVersion {
  TypeVersion Version;
  bool DroitsEtendus;   // flags 20 to 22 of the rights
  bool DroitCourriers;  // flag 23
  bool Avant11;         // establishment blocks, archives defaults, service in hundredths
  bool Avant12;         // letterhead, forecast, logo absent; the student list kind shifted
  bool DateSMS;         // piece of the last SMS update
  bool PageWeb;         // the root file of the web publication
  const char* Dossier;  // the archive folder read (nullptr: the default one)
};

TEST_F(Parametres, EachVersionReadsItsOwnLayout) {
  const char* ancien = WinPreference::AncienDossierArchives;
  const CasVersion cas[] = {
      {V(10, 0, 0, 0), false, false, true, true, false, false, nullptr},
      {V(10, 5, 0, 0), false, false, true, true, false, false, nullptr},
      {V(11, 0, 0, 0), false, false, false, true, false, false, nullptr},
      {V(11, 0, 1, 0), false, false, false, true, false, false, nullptr},
      {V(12, 0, 0, 0), true, false, false, false, false, false, ancien},
      {V(12, 0, 1, 7), true, false, false, false, false, false, ancien},
      {V(12, 0, 2, 0), true, true, false, false, true, false, ancien},
      {V(12, 0, 5, 0), true, true, false, false, true, false, ancien},
      {V(12, 0, 6, 0), true, true, false, false, true, true, ancien},
      {V(12, 0, 9, 2), true, true, false, false, true, true, ancien},
      {V(12, 0, 9, 5), true, true, false, false, true, true, ancien},
  };
  // Slot 5 is never read into here. The copy holds the defaults that a read must leave alone when
  // the version does not store the piece.
  Vierge(5);
  const TypeInfosBase defaut = InfosBase(5);
  for (const CasVersion& c : cas) {
    const TypeVersion& v = c.Version;
    SCOPED_TRACE(testing::Message()
                 << v.Version << "." << v.SousVersion << "." << v.Release << "." << v.SousRelease);
    TypeInfosBase r = Reference();
    r.Version = v;
    // Values chosen for the conversions of old layouts. Before version 11 the service is in
    // hundredths of an hour, so 1800 is 18 hours and reads as 1080 minutes. Before version 12 the
    // stored list kind 4 reads as 5.
    r.ServiceProfesseurParDefaut = 1800;
    r.GenreListeEleves = 4;
    // The former default folder is used on purpose: the version 12 cases give it back as stored,
    // while versions 10 and 11 must end with an empty folder.
    r.DossierArchives = ancien;
    const TAnnexesBloc annexes = AnnexesReference(v);
    const std::vector<std::uint8_t> bloc = ConstruireBloc(Image(r), annexes, v);

    // What the services of the other units receive.
    int declarations = 0, logos = 0;
    std::vector<std::uint8_t> etablissement, assouplissements;
    std::optional<TDateTime> dateEtablissement;
    TypeVersion versionAssouplissements{};
    // The services are replaced by recorders that hold references to the variables of this
    // iteration. They are installed again on each turn, so that a version never writes into the
    // results of the previous one.
    WinBase::Services.DeclarerTables = [&] { ++declarations; };
    WinPreference::Services.LireEtablissementAncien = [&](std::span<const std::uint8_t, 1400> o) {
      etablissement.assign(o.begin(), o.end());
    };
    WinPreference::Services.LireDateEtablissementAncienne = [&](TDateTime d) {
      dateEtablissement = d;
    };
    WinPreference::Services.ChargerAssouplissements = [&](std::span<const std::uint8_t> o,
                                                          const TypeVersion& version) {
      assouplissements.assign(o.begin(), o.end());
      versionAssouplissements = version;
    };
    // Reads the four bytes of the logo's length and accepts a length of zero alone, which is what
    // the reference block holds. It has to consume them through LireMorceau so that the count of
    // remaining bytes stays right for the caller.
    WinPreference::Services.LireLogo = [&](TFluxFichier& flux, std::int64_t& reste) {
      ++logos;
      std::uint8_t n[4];
      return WinPreference::LireMorceau(flux, n, 4, reste) && OctetsFichier::Lire32(n) == 0;
    };

    // Slot 0 is needed because the relaxation set is expected to reach the placement engine from
    // the first base.
    Vierge(0);
    // A leftover page name. Versions without this piece must clear it rather than let it pass for
    // that of the base just read, hence the empty string expected further down.
    WinPreference::FichierHTML(0) = "ancien.htm";
    ASSERT_TRUE(Lire(0, bloc, v));
    const TypeInfosBase& lu = InfosBase(0);

    EXPECT_EQ(declarations, 1);
    EXPECT_TRUE(Version::EstEgale(lu.Version, v, 4));
    EXPECT_EQ(lu.DroitsConsultation1.SemainesApres, 3);
    // The flags a version does not store keep the defaults of the modes,
    // put before the block is read.
    const auto defaut1 = ModesConsultation::FonctionnalitesParDefaut(0);
    const auto defaut2 = ModesConsultation::FonctionnalitesParDefaut(1);
    EXPECT_EQ(lu.DroitsConsultation1.Impression, c.DroitsEtendus ? 1 : defaut1.Impression);
    EXPECT_EQ(lu.DroitsConsultation2.DonneesPersoProfesseurs,
              c.DroitsEtendus ? 1 : defaut2.DonneesPersoProfesseurs);
    EXPECT_EQ(lu.DroitsConsultation1.CourriersEtSMS, c.DroitCourriers ? 1 : defaut1.CourriersEtSMS);
    EXPECT_EQ(lu.ServiceProfesseurParDefaut, c.Avant11 ? 1080 : 1800);
    EXPECT_EQ(lu.GenreListeEleves, c.Avant12 ? 5 : 4);
    // Archives and automatic save: defaults and kept values before 11.
    EXPECT_EQ(lu.SauvegardeAutomatique, c.Avant11 ? defaut.SauvegardeAutomatique : 0);
    EXPECT_EQ(lu.DelaiSauvegarde, c.Avant11 ? defaut.DelaiSauvegarde : 7);
    EXPECT_EQ(lu.ArchivageAutomatique, c.Avant11 ? 1 : 0);
    EXPECT_EQ(lu.ModesArchivage, c.Avant11 ? 2 : 1);
    EXPECT_EQ(lu.HeureArchivage, c.Avant11 ? 780 : 600);
    EXPECT_EQ(lu.NombreArchives, c.Avant11 ? 15 : 9);
    // The folder of the former version: none, the default folder of
    // whoever opens the base.
    EXPECT_EQ(lu.DossierArchives.str(), c.Dossier ? std::string(c.Dossier) : std::string());
    EXPECT_EQ(lu.CalculRencontres, c.Avant11 ? defaut.CalculRencontres : 5);
    // Pieces of version 12 and later.
    EXPECT_EQ(lu.EnTete.LargeurLogo,
              c.Avant12 ? defaut.EnTete.LargeurLogo : Reference().EnTete.LargeurLogo);
    EXPECT_EQ(lu.PrevisionParClasses, c.Avant12 ? 0 : 1);
    EXPECT_EQ(lu.ExportAutoChangements, c.Avant12 ? 3 : 2);
    EXPECT_EQ(logos, c.Avant12 ? 0 : 1);
    EXPECT_EQ(lu.DerniereMAJSMS, c.DateSMS ? 44100.75 : 0.0);
    EXPECT_EQ(WinPreference::FichierHTML(0), c.PageWeb ? "publication/index.html" : "");
    // The data handed to the establishments and to the placement engine.
    EXPECT_EQ(etablissement, c.Avant11 ? annexes.Etablissement : std::vector<std::uint8_t>{});
    EXPECT_EQ(dateEtablissement, c.Avant11 ? std::optional<TDateTime>(36500.0) : std::nullopt);
    // The set is handed over in its stored size, 133 or 196 bytes, together with the version of
    // the block, which lets the receiver interpret the older form.
    EXPECT_EQ(assouplissements, annexes.Assouplissements);
    EXPECT_TRUE(Version::EstEgale(versionAssouplissements, v, 4));
    // What every layout holds.
    EXPECT_EQ(lu.NomSemaineB.str(), "Semaine B");
    EXPECT_EQ(lu.CommentaireFichier.str(), "Collège Jean Moulin");
    // Service 2 holds 100 + 2 in the cell [20][2]. Finding it in all versions shows that the
    // pieces before and inside the half-board block kept their places.
    EXPECT_EQ(lu.DemiPension.ServiceDemiPension[2].OccupationService[20][2], 102);
    EXPECT_EQ(Octets(WinPreference::SequencesHoraires(0)), annexes.Sequences);
  }
}

TEST_F(Parametres, LaterVersionsAreRefused) {
  for (const TypeVersion& v : {V(13, 0, 0, 0), V(12, 1, 0, 0), V(12, 0, 10, 0)}) {
    SCOPED_TRACE(v.Version * 100 + v.SousVersion * 10 + v.Release);
    int declarations = 0;
    WinBase::Services.DeclarerTables = [&] { ++declarations; };
    // The failure code and its detail are global and outlive a read, so they are cleared to make
    // sure that what is checked comes from this one.
    NetBase::CodeEchecDonnees = 0;
    NetBase::DetailEchecDonnees.clear();
    Vierge(1);
    // The slot holds the default name and the block holds "Semaine A". The refusal has to come
    // before anything is declared or copied, so the name must still be the default afterwards.
    const std::string avant = InfosBase(1).NomSemaineA.str();
    EXPECT_FALSE(Lire(1, ConstruireBloc(Image(Reference()), AnnexesReference(), v), v));
    EXPECT_EQ(NetBase::CodeEchecDonnees, 3);
    EXPECT_NE(NetBase::DetailEchecDonnees.find("version plus récente"), std::string::npos);
    EXPECT_EQ(declarations, 0);
    EXPECT_EQ(InfosBase(1).NomSemaineA.str(), avant);
  }
}

TEST_F(Parametres, WhatIsDerivedWhenTheBlockIsRead) {
  // Each case changes one aspect of the reference record before it is stored, then checks what the
  // reader made of it. Both steps are plain function pointers, so their lambdas cannot capture
  // anything.
  struct Cas {
    const char* Nom;
    void (*Modifier)(TypeInfosBase& r);
    void (*Verifier)(const TypeInfosBase& r);
  };
  const Cas cas[] = {
      {"first day 0 reads as Monday",
       [](TypeInfosBase& r) {
         r.PremierJourDeLaSemaine = 0;
         r.DateDebutAnnee = EncodeDate(2020, 8, 31);
       },
       [](const TypeInfosBase& r) { EXPECT_EQ(r.PremierJourDeLaSemaine, 2); }},
      {"first day 9 reads as Monday", [](TypeInfosBase& r) { r.PremierJourDeLaSemaine = 9; },
       [](const TypeInfosBase& r) { EXPECT_EQ(r.PremierJourDeLaSemaine, 2); }},
      {"year aligned on whole weeks",
       [](TypeInfosBase& r) {
         // The start is brought back to the first day of its week and loses its time of day, and
         // the end is pushed to the last day of its week. The year then runs from 30 August 2021
         // to 10 July 2022: 315 days, exactly 45 weeks.
         r.PremierJourDeLaSemaine = 2;
         r.DateDebutAnnee = EncodeDate(2021, 9, 1) + 0.75;  // a Wednesday, in the evening
         r.DateFinAnnee = EncodeDate(2022, 7, 6);           // a Wednesday
       },
       [](const TypeInfosBase& r) {
         EXPECT_EQ(r.DateDebutAnnee, EncodeDate(2021, 8, 30));  // the Monday two days before
         EXPECT_EQ(r.DateFinAnnee, EncodeDate(2022, 7, 10));    // the next Sunday
       }},
      {"a year of 400 days is cut to 364",
       [](TypeInfosBase& r) {
         // The limit is 52 whole weeks, or 364 days counting both ends, so the last day is the
         // first plus 363.
         r.PremierJourDeLaSemaine = 2;
         r.DateDebutAnnee = EncodeDate(2021, 8, 30);
         r.DateFinAnnee = r.DateDebutAnnee + 399;
       },
       [](const TypeInfosBase& r) { EXPECT_EQ(r.DateFinAnnee, EncodeDate(2021, 8, 30) + 363); }},
      {"places per hour by integer division",
       [](TypeInfosBase& r) {
         // 22 places do not divide evenly into 10 hours; the quotient 2 is kept and the day still
         // has 22 places. The week is counted from the places, 22 * 6 = 132, and not from 2 * 10 *
         // 6, which would give 120.
         r.PlacesParJour = 22;
         r.HeuresParJour = 10;
       },
       [](const TypeInfosBase& r) {
         EXPECT_EQ(r.PlacesParHeure, 2);
         EXPECT_EQ(r.PlacesParSemaine, 132);
         const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(0);
         EXPECT_EQ(g.PlacesParHeure, 2);
         EXPECT_EQ(g.PlacesParJour, 22);
         EXPECT_EQ(g.NombreHeures, 10);
         EXPECT_EQ(std::memcmp(&g, &WinPreference::DimensionsGrille(0, 1), sizeof g), 0);
         EXPECT_EQ(WinOuverture::PlacesParHeure, 2);
       }},
      {"holiday weeks emptied",
       [](TypeInfosBase& r) {
         r.SemainesFeriees = {3, 4};
       },
       [](const TypeInfosBase& r) { EXPECT_EQ(r.SemainesFeriees.Cardinal(), 0); }},
      {"worked days kept to the grid's days",
       [](TypeInfosBase& r) {
         // All seven days are marked as worked but the grid has five, so the last two must be
         // cleared.
         r.JoursParSemaine = 5;
         for (auto& j : r.JoursOuvres) j = 1;
       },
       [](const TypeInfosBase& r) {
         const std::uint8_t attendus[7] = {1, 1, 1, 1, 1, 0, 0};
         EXPECT_EQ(std::memcmp(r.JoursOuvres, attendus, 7), 0);
       }},
      {"negative weights normalised",
       [](TypeInfosBase& r) {
         // The size of a negative weight is not kept: -5 becomes -200 in entry 4 and -1 becomes
         // -30 in entry 10.
         r.PoidsCriteres[4] = -5;
         r.PoidsCriteres[10] = -1;
       },
       [](const TypeInfosBase& r) {
         EXPECT_EQ(r.PoidsCriteres[4], -200);
         EXPECT_EQ(r.PoidsCriteres[10], -30);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeInfosBase r = Reference();
    c.Modifier(r);
    Vierge(0);
    // The annexes are built from the modified record because their arrays depend on its grid. With
    // 10 hours the block needs 10 sequences, and the 11 of the reference would displace what
    // follows.
    ASSERT_TRUE(Lire(0,
                     ConstruireBloc(Image(r), AnnexesReference(V(12, 0, 9, 2), r), V(12, 0, 9, 2)),
                     V(12, 0, 9, 2)));
    c.Verifier(InfosBase(0));
  }
}

TEST_F(Parametres, GroupingWeightAndStoredOptions) {
  int calculs = 0;
  // Counts the requests for a computed grouping weight. A stored 0 or -70 must cause exactly one,
  // and other values such as -35 or 12 none.
  WinPreference::Services.CalculerPoidsRegroupement = [&] { ++calculs; };
  for (const std::int32_t poids : {0, -70, -35, 12}) {
    SCOPED_TRACE(poids);
    TypeInfosBase r = Reference();
    r.PoidsCriteres[9] = poids;
    calculs = 0;
    Vierge(1);
    TAnnexesBloc annexes = AnnexesReference();
    // Bits other than 11 to 14 are not options.
    annexes.MotOptions = MotOptionsReference | 0xFFFF87FFu;
    // All options are switched on beforehand so that a reader that merely added the stored ones
    // would fail. Option 30, whose bit 12 is clear in the word, has to be gone after the read.
    InfosBase(1).OptionsCalcul = TypeOptionsCalcul::Plein();
    ASSERT_TRUE(Lire(1, ConstruireBloc(Image(r), annexes, V(12, 0, 9, 2)), V(12, 0, 9, 2)));
    EXPECT_EQ(calculs, poids == 0 || poids == -70 ? 1 : 0);
    EXPECT_EQ(InfosBase(1).OptionsCalcul.EnChaine(), "[29,31..32]");
  }
}

TEST_F(Parametres, ReservedBytesAreWrittenAsZeros) {
  std::vector<std::uint8_t> image = Image(Reference());
  // Pairs of offset and size inside the record, the first giving its type to the rest. Filling
  // these ranges with 0xA5 must have no effect on the block written later, which is compared with
  // one built from the untouched reference.
  for (auto [debut, taille] :
       {std::pair{280, 16}, {388, 28}, {416, 1}, {6448, 4}, {6540, 108}, {6694, 1}})
    std::memset(image.data() + debut, 0xA5, static_cast<std::size_t>(taille));
  image[272] = 0;  // written as 1: the base may be consulted
  Vierge(2);
  ASSERT_TRUE(Lire(2, ConstruireBloc(image, AnnexesReference(), V(12, 0, 9, 2)), V(12, 0, 9, 2)));
  TAnnexesBloc annexes = AnnexesReference();
  annexes.Assouplissements.assign(196, 0);
  WinPreference::Services.ViderLogo();
  EXPECT_EQ(Ecrire(2), ConstruireBloc(Image(Reference()), annexes, V(12, 0, 9, 2)));
}

TEST_F(Parametres, OnlyTheFirstBaseCarriesTheRelaxationSet) {
  TAnnexesBloc premier = AnnexesReference();
  TAnnexesBloc autre = AnnexesReference();
  // A set different from the first base's, so that the engine's set would visibly change if
  // reading another base replaced it. Base 3 is read after base 0 for the same reason: in the
  // opposite order the mistake would be covered up.
  for (auto& o : autre.Assouplissements) o = 0xEE;
  const std::vector<std::uint8_t> image = Image(Reference());
  Vierge(0);
  ASSERT_TRUE(Lire(0, ConstruireBloc(image, premier, V(12, 0, 9, 2)), V(12, 0, 9, 2)));
  Vierge(3);
  ASSERT_TRUE(Lire(3, ConstruireBloc(image, autre, V(12, 0, 9, 2)), V(12, 0, 9, 2)));

  const std::vector<std::uint8_t> bloc0 = Ecrire(0);
  const std::vector<std::uint8_t> bloc3 = Ecrire(3);
  // Stops the test before the iterators below go past the end of a block that is too short.
  ASSERT_GT(bloc0.size(), PositionAssouplissements + 196);
  EXPECT_TRUE(std::equal(premier.Assouplissements.begin(), premier.Assouplissements.end(),
                         bloc0.begin() + PositionAssouplissements));
  EXPECT_TRUE(std::all_of(bloc3.begin() + PositionAssouplissements,
                          bloc3.begin() + PositionAssouplissements + 196,
                          [](std::uint8_t o) { return o == 0; }));
  EXPECT_EQ(OctetsFichier::Lire32(bloc0.data() + PositionMotOptions), MotOptionsReference);
}

// The cached grid wins when it can be used, here 5 days, 8 hours and 32 places. A cache with no
// day or one never filled gives way to the grid of the record.
TEST_F(Parametres, TheWriterTakesTheGridFromTheCacheUnlessItIsUnusable) {
  struct Cas {
    TypeGeometrieGrille Cache;
    std::int32_t Jours, Heures, Places;
  };
  const Cas cas[] = {
      {WinOuverture::CalculerGeometrie({5, 8, 32}), 5, 8, 32},
      {WinOuverture::CalculerGeometrie({0, 8, 32}), 6, 11, 22},  // no day: the record's grid
      {TypeGeometrieGrille{}, 6, 11, 22},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Cache.NombreJours);
    PoserReference(2);
    // This comes after PoserReference, which computes the cache again and would erase the one
    // under test.
    WinOuverture::DonneesBases[2].Geometrie = c.Cache;
    const std::vector<std::uint8_t> bloc = Ecrire(2);
    // The offset, 127, is the sum of the pieces that come before the number of places per day.
    EXPECT_EQ(OctetsFichier::Lire32(bloc.data() + 1 + 16 + 16 + 24 + 16 + 24 + 1 + 28 + 1),
              static_cast<std::uint32_t>(c.Places));
    // Writing also updates the record in memory, so the slot and its block describe the same grid.
    EXPECT_EQ(InfosBase(2).JoursParSemaine, c.Jours);
    EXPECT_EQ(InfosBase(2).HeuresParJour, c.Heures);
    EXPECT_EQ(InfosBase(2).PlacesParJour, c.Places);
    Vierge(3);
    // The slot held 23 times and 11 sequences, but a grid of 32 places and 8 hours needs 33 and 8.
    // A successful read shows that the writer fitted the arrays to the grid it wrote.
    EXPECT_TRUE(Lire(3, bloc, V(12, 0, 9, 2)));
  }
}

TEST_F(Parametres, BadBlocksFailWithAReason) {
  const std::vector<std::uint8_t> bon =
      ConstruireBloc(Image(Reference()), AnnexesReference(), V(12, 0, 9, 2));
  struct Cas {
    const char* Nom;
    std::vector<std::uint8_t> Bloc;
    const char* Detail;  // nullptr: a piece simply fails
  };
  // Accepts any callable, so a modifier may capture, as the one using nan does. The annexes stay
  // those of the reference even when the grid is changed, which does not matter because a bad grid
  // is refused before its arrays are needed.
  auto avec = [&](auto modifier) {
    TypeInfosBase r = Reference();
    modifier(r);
    return ConstruireBloc(Image(r), AnnexesReference(), V(12, 0, 9, 2));
  };
  // n must not exceed the size of the good block. Cutting at 130 leaves three of the four bytes of
  // the number of places, which starts at 127. Cutting the last two bytes splits the length of the
  // logo, which closes the block.
  auto tronque = [&](std::size_t n) {
    return std::vector<std::uint8_t>(bon.begin(), bon.begin() + static_cast<std::ptrdiff_t>(n));
  };
  auto htmlTropLong = [&] {
    TAnnexesBloc a = AnnexesReference();
    a.FichierHTML = "index.htm";
    std::vector<std::uint8_t> b = ConstruireBloc(Image(Reference()), a, V(12, 0, 9, 2));
    // Counting from the end: 4 bytes for the empty logo's length, 9 for "index.htm" and 4 for the
    // length of that text. This last field is overwritten with 1000, far more than the bytes that
    // remain.
    const std::size_t position = b.size() - 4 - 9 - 4;
    OctetsFichier::Ecrire32(b.data() + position, 1000);
    return b;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The grid cases stand just outside the accepted ranges: 1 to 7 days, 1 to 24 hours, and from
  // one place per hour (10 is too few for 11 hours) up to 1440 places, one per minute of the day.
  const Cas cas[] = {
      {"empty", {}, nullptr},
      {"cut in the grid", tronque(130), nullptr},
      {"cut in the half-board block", tronque(3000), nullptr},
      {"cut in the times of the places", tronque(bon.size() - 2000), nullptr},
      {"cut before the logo", tronque(bon.size() - 2), nullptr},
      {"no day", avec([](TypeInfosBase& r) { r.JoursParSemaine = 0; }), "grille"},
      {"eight days", avec([](TypeInfosBase& r) { r.JoursParSemaine = 8; }), "grille"},
      {"no hour", avec([](TypeInfosBase& r) { r.HeuresParJour = 0; }), "grille"},
      {"25 hours", avec([](TypeInfosBase& r) { r.HeuresParJour = 25; }), "grille"},
      {"fewer places than hours", avec([](TypeInfosBase& r) { r.PlacesParJour = 10; }), "grille"},
      {"more than a place a minute", avec([](TypeInfosBase& r) { r.PlacesParJour = 1441; }),
       "grille"},
      {"negative places", avec([](TypeInfosBase& r) { r.PlacesParJour = -4; }), "grille"},
      {"first date not a number", avec([&](TypeInfosBase& r) { r.DateDebutAnnee = nan; }), "dates"},
      {"last date beyond 9999", avec([](TypeInfosBase& r) { r.DateFinAnnee = 1e12; }), "dates"},
      {"web page longer than the block", htmlTropLong(), nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    NetBase::CodeEchecDonnees = 0;
    NetBase::DetailEchecDonnees.clear();
    Vierge(1);
    EXPECT_FALSE(Lire(1, c.Bloc, V(12, 0, 9, 2)));
    // The code stays at 0 because a damaged block is not a version refusal, which has code 3. The
    // reason, when there is one, is given by the text alone.
    EXPECT_EQ(NetBase::CodeEchecDonnees, 0);
    if (c.Detail) {
      EXPECT_NE(NetBase::DetailEchecDonnees.find(c.Detail), std::string::npos)
          << NetBase::DetailEchecDonnees;
    }
  }
}

// Nothing is asked about whether a damaged block is accepted, since a changed byte may fall in a
// name or a weight. What must hold is that the reader returns and that an accepted block leaves a
// usable grid with arrays of the matching size.
TEST_F(Parametres, DamagedBlocksNeverBreakTheReader) {
  const std::vector<std::uint8_t> bon =
      ConstruireBloc(Image(Reference()), AnnexesReference(), V(12, 0, 9, 2));
  std::mt19937 aleas(77);
  for (int essai = 0; essai < 150; ++essai) {
    std::vector<std::uint8_t> bloc = bon;
    const int atteintes = 1 + static_cast<int>(aleas() % 8);
    for (int k = 0; k < atteintes; ++k)
      bloc[aleas() % bloc.size()] = static_cast<std::uint8_t>(aleas());
    // One trial in three is also shortened. The new size is taken modulo the old one, so at least
    // one byte is lost and the block may become empty.
    if (aleas() % 3 == 0) bloc.resize(aleas() % bloc.size());
    Vierge(1);
    if (Lire(1, bloc, V(12, 0, 9, 2))) {
      const TypeInfosBase& r = InfosBase(1);
      EXPECT_GE(r.JoursParSemaine, 1);
      EXPECT_LE(r.JoursParSemaine, 7);
      EXPECT_GE(r.HeuresParJour, 1);
      EXPECT_GE(r.PlacesParJour, r.HeuresParJour);
      EXPECT_EQ(WinOuverture::DonneesBases[1].Horaires1.size(),
                static_cast<std::size_t>(r.PlacesParJour) + 1);
    }
  }
}

// The full size of a piece is taken off the count even when the piece fails. 3 - 4 leaves -1
// because the block is exhausted, while 100 - 16 leaves 84 and fails because the file has just 8
// bytes. An empty piece succeeds and costs nothing.
TEST_F(Parametres, PiecesCountWhatRemains) {
  struct Cas {
    std::int64_t Reste;
    std::size_t Taille;
    bool Resultat;
    std::int64_t ResteApres;
  };
  const std::string nom = dossier_.fichier("morceaux");
  {
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(nom, TModeFlux::Creation));
    const std::uint8_t octets[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    f.Ecrire(octets, sizeof octets);
    f.Fermer();
  }
  for (const Cas& c :
       {Cas{8, 4, true, 4}, Cas{3, 4, false, -1}, Cas{100, 16, false, 84}, Cas{4, 0, true, 4}}) {
    // The file is opened again for each case so that reading starts at its first byte.
    TFluxFichier f;
    ASSERT_TRUE(f.Ouvrir(nom, TModeFlux::Lecture));
    std::uint8_t tampon[16] = {};
    std::int64_t reste = c.Reste;
    EXPECT_EQ(WinPreference::LireMorceau(f, tampon, c.Taille, reste), c.Resultat);
    EXPECT_EQ(reste, c.ResteApres);
  }
  TFluxFichier f;
  ASSERT_TRUE(f.Ouvrir(dossier_.fichier("ecrits"), TModeFlux::Creation));
  // Six bytes allow one piece of four. The second would bring the count to -2, so it is refused
  // before reaching the file, whose size stays at 4.
  std::int64_t reste = 6;
  const std::uint8_t octets[4] = {9, 9, 9, 9};
  EXPECT_TRUE(WinPreference::EcrireMorceau(f, octets, 4, reste));
  EXPECT_FALSE(WinPreference::EcrireMorceau(f, octets, 4, reste));
  EXPECT_EQ(reste, -2);
  EXPECT_EQ(f.Taille(), 4);
}

TEST_F(Parametres, DefaultsOfASlot) {
  // The slot gets a grid of four days before its defaults are set, because the half-board days
  // follow that grid. The worked days do not: they run from Monday to Saturday whatever the grid.
  WinOuverture::DonneesBases[6].Geometrie = WinOuverture::CalculerGeometrie({4, 10, 20});
  NetBase::BaseCourante = 0;
  InfosBase(0).PremierJourDeLaSemaine = 1;  // another base's week must not matter
  WinPreference::InitialiserInfosBase(6);
  const TypeInfosBase& r = InfosBase(6);
  EXPECT_EQ(r.PremierJourDeLaSemaine, 2);
  const std::uint8_t ouvres[7] = {1, 1, 1, 1, 1, 1, 0};  // Monday to Saturday
  EXPECT_EQ(std::memcmp(r.JoursOuvres, ouvres, 7), 0);
  const std::uint8_t demiPension[7] = {1, 1, 1, 1, 0, 0, 0};  // the grid's four days
  EXPECT_EQ(std::memcmp(r.JoursConcernesParDemiPension, demiPension, 7), 0);
  const std::uint8_t apresMidis[8] = {0, 0, 1, 0, 0, 1, 0, 0};  // Wednesday and Saturday
  EXPECT_EQ(std::memcmp(r.ApresMidisNonTravailles, apresMidis, 8), 0);
  // The values are gathered in one list so that a failure prints them all together, reserved field
  // included.
  const auto& s = r.ParametresSites;
  EXPECT_EQ(std::vector<std::int32_t>({s.ModeChangementSite, s.Pauses[0].Active, s.Pauses[0].Place,
                                       s.Pauses[1].Active, s.Pauses[1].Place, s.Pauses[2].Active,
                                       s.Pauses[2].Place, s.Reserve2, s.MaxChangementsProfesseurs,
                                       s.MaxChangementsClasses}),
            std::vector<std::int32_t>({0, 1, 1, 0, 1, 0, 1, 0, 3, 3}));
  // The default for entry 9 is -70, one of the two stored values for which a read asks for the
  // grouping weight to be computed.
  EXPECT_EQ(std::vector<std::int32_t>(std::begin(r.PoidsCriteres), std::end(r.PoidsCriteres)),
            std::vector<std::int32_t>({10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}));
  EXPECT_EQ(r.PoidsMaxDemiJournee, 100);
  // No folder of the machine the base was made on.
  EXPECT_EQ(r.DossierArchives.str(), "");
  EXPECT_EQ(r.CommentaireFichier.str(), Traduction::Traduire("WinFichiCommentaireFichier"));
  EXPECT_FALSE(r.CommentaireFichier.empty());
  EXPECT_EQ(r.NomsExtractions[6].str(), "...");
  EXPECT_EQ(r.NomSemaineA.str(), "Q1");
  EXPECT_EQ(r.ExportAutoChangements, 3);
  EXPECT_EQ(r.FormatGEP, 7);

  // Slot 0 is made different from a fresh one first. After the general reset the other slots must
  // be identical to it to the byte, and its page name must not have spread to them.
  WinPreference::FichierHTML(0) = "racine.htm";
  InfosBase(0).NomSemaineB = "B";
  WinPreference::InitialiserToutesInfosBase();
  for (std::int32_t b : {1, 17, 39}) {
    EXPECT_FALSE(PremiereDifference(InfosBase(b), InfosBase(0)).has_value()) << b;
    EXPECT_EQ(WinPreference::FichierHTML(b), "");
  }
}

// Snapshots go through the base of the slot, as the dialogs that can be
// cancelled take them.
class Instantanes : public Parametres {
 protected:
  // The current slot is chosen before the base is created, since the base is made there. The
  // reference goes in last, so that it is what the snapshots capture.
  void SetUp() override {
    Parametres::SetUp();
    NetBase::BaseCourante = 5;
    WinBase::CreerNetBase();
    base_ = NetBase::Courante();
    PoserReference(5);
  }
  void TearDown() override {
    // There is one pending save for the whole program, so one left by a test that failed midway
    // would make the next test's save be refused. Slots 5 and 0 are both released because the
    // tests below save from either.
    NetBase::Bases[5].reset();
    WinPreference::AbandonnerInfosBase(5);
    WinPreference::AbandonnerInfosBase(0);
    Parametres::TearDown();
  }
  // Not owned: the object belongs to NetBase::Bases[5] and this pointer is dead once that entry is
  // reset.
  TNetBase* base_ = nullptr;
};

// The snapshot covers the record, the arrays and the page name, which live in separate places, so
// one change is made in each. A full restore also ends the save.
TEST_F(Instantanes, ACancelPutsTheParametersBack) {
  base_->PrendreInstantane();
  InfosBase(5).NomSemaineA = "Changé";
  WinOuverture::DonneesBases[5].Horaires1[0].Heure = "12h00";
  WinPreference::FichierHTML(5) = "autre.htm";
  base_->RestaurerInstantane(false);
  EXPECT_EQ(InfosBase(5).NomSemaineA.str(), "Semaine A");
  EXPECT_EQ(WinOuverture::DonneesBases[5].Horaires1[0].Heure.str(), "8h00");
  EXPECT_EQ(WinPreference::FichierHTML(5), "publication/index.html");
  EXPECT_FALSE(WinPreference::SauvegardeEnCours());
}

TEST_F(Instantanes, AcceptedChangesSurviveTheNextCancel) {
  base_->PrendreInstantane();
  InfosBase(5).NomSemaineA = "Accepté";
  // Dropping the snapshot keeps the changes and frees the single save, without which the next
  // snapshot could not record the accepted state.
  base_->AbandonnerInstantane();  // the dialog was accepted
  EXPECT_FALSE(WinPreference::SauvegardeEnCours());
  base_->PrendreInstantane();
  InfosBase(5).NomSemaineA = "Annulé";
  base_->RestaurerInstantane(false);
  EXPECT_EQ(InfosBase(5).NomSemaineA.str(), "Accepté");
}

// With true, the times and sequences return to their saved state while the record keeps its
// changes, and the save stays open. The later call with false can therefore still bring back the
// original name.
TEST_F(Instantanes, KeepingTheSnapshotRestoresOnlyTheArrays) {
  base_->PrendreInstantane();
  InfosBase(5).NomSemaineA = "Gardé";
  WinOuverture::DonneesBases[5].Horaires2[3].Heure = "23h59";
  WinPreference::SequencesHoraires(5)[0].Libelle = "X";
  base_->RestaurerInstantane(true);
  EXPECT_EQ(InfosBase(5).NomSemaineA.str(), "Gardé");
  // Entry 3 of the second list is four half hours after 8h00.
  EXPECT_EQ(WinOuverture::DonneesBases[5].Horaires2[3].Heure.str(), "10h00");
  EXPECT_EQ(WinPreference::SequencesHoraires(5)[0].Libelle.str(), "S1");
  EXPECT_TRUE(WinPreference::SauvegardeEnCours());
  base_->RestaurerInstantane(false);
  EXPECT_EQ(InfosBase(5).NomSemaineA.str(), "Semaine A");
}

TEST_F(Instantanes, ASaveBelongsToItsSlot) {
  EXPECT_TRUE(WinPreference::SauverInfosBase(0));
  EXPECT_FALSE(WinPreference::SauverInfosBase(5));  // one save at a time
  const TypeInfosBase avant = InfosBase(5);
  // A slot that does not hold the save cannot restore from it, and its record is left untouched.
  // The refused call must not use up the save either, as the last check shows by restoring slot 0.
  EXPECT_FALSE(WinPreference::RestaurerInfosBase(5, false));
  EXPECT_FALSE(PremiereDifference(InfosBase(5), avant).has_value());
  EXPECT_TRUE(WinPreference::RestaurerInfosBase(0, false));
}

// The parameters travel with the base file.
class FichierDeBase : public Parametres {
 protected:
  void TearDown() override {
    NetBase::Bases[7].reset();
    // The version provider is global, so it is removed to keep this fixture's version out of later
    // tests.
    Version::Services.FournisseurVersion = nullptr;
    Parametres::TearDown();
  }
};

TEST_F(FichierDeBase, SavedAndReadWithTheBase) {
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = V(12, 0, 9, 2); };
  NetBase::BaseCourante = 7;
  WinBase::CreerNetBase();
  PoserReference(7);
  const std::string nom = dossier_.fichier("college.ZEM");
  ASSERT_TRUE(NetBase::Courante()->Enregistrer(nom, false));

  // The slot is put back to its defaults so that the values checked next can come only from the
  // file.
  Vierge(7);
  ASSERT_TRUE(NetBase::Courante()->Charger(nom)) << NetBase::Courante()->MessageEchecLecture();
  EXPECT_EQ(InfosBase(7).CommentaireFichier.str(), "Collège Jean Moulin");
  EXPECT_EQ(WinPreference::DimensionsGrille(7).PlacesParJour, 22);

  // The same file stamped by a later version is refused with its code.
  {
    // Opening for both input and output changes the file in place, where output alone would empty
    // it. The enclosing block closes the stream, so the bytes are on file before the base is
    // loaded again.
    std::fstream f(nom, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(NetBase::TaillePrefixe + 256);
    // The number 13 as a little-endian 32-bit integer. It replaces the major version alone, which
    // is enough for the parameters to be refused.
    const char treize[4] = {13, 0, 0, 0};
    f.write(treize, 4);
  }
  EXPECT_FALSE(NetBase::Courante()->Charger(nom));
  EXPECT_EQ(NetBase::CodeEchecDonnees, 3);
  EXPECT_NE(NetBase::Courante()->MessageEchecLecture().find("version plus récente"),
            std::string::npos);
}

TEST_F(FichierDeBase, SavingStampsTheProgramsVersionIntoTheParameters) {
  BasesDeTest bases;
  bases.Nouvelle(0);
  // An older version is put in memory to show that saving replaces it, in the slot itself as well
  // as in the file. The week name is there to check that the rest of the record goes through
  // unchanged.
  InfosBase(0).Version = V(11, 0, 0, 0);
  InfosBase(0).NomSemaineA = "Paire";
  const std::string nom = dossier_.fichier("estampille.ZEM");
  ASSERT_TRUE(bases.Enregistrer(nom));
  EXPECT_TRUE(Version::EstEgale(InfosBase(0).Version, V(12, 0, 9, 2), 4));
  ASSERT_TRUE(bases.Charger(nom, 1));
  EXPECT_TRUE(Version::EstEgale(InfosBase(1).Version, V(12, 0, 9, 2), 4));
  EXPECT_EQ(InfosBase(1).NomSemaineA.str(), "Paire");
}

}  // namespace
}  // namespace zem::tests
