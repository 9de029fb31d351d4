/*
 * Keeps the translated names of days and months and resets the parameters of the current base to
 * their defaults. The reset runs a fixed sequence of assignments, and between them the steps that
 * callers registered for each moment. Names and steps live in two shared tables; start-up
 * registers the texts, loads the names, sets a first grid and then resets, an order each stage
 * relies on. Shutdown empties both tables. Two further functions turn small codes into names.
 */
#include "model/relations/WinParametre.h"

#include <algorithm>
#include <vector>

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::WinParametre {

namespace {

// ChargerNoms builds these keys from a prefix and an entry of ClesJours or ClesMois, so a key
// changed here must change there too. Keys carry no accents, the French texts do:
// "WinParamShortAout" gives "Août".
const Traduction::TTexte Textes[] = {
    {"WinParamLongDimanche", "Dimanche"},
    {"WinParamLongLundi", "Lundi"},
    {"WinParamLongMardi", "Mardi"},
    {"WinParamLongMercredi", "Mercredi"},
    {"WinParamLongJeudi", "Jeudi"},
    {"WinParamLongVendredi", "Vendredi"},
    {"WinParamLongSamedi", "Samedi"},
    {"WinParamShortDimanche", "Dim"},
    {"WinParamShortLundi", "Lun"},
    {"WinParamShortMardi", "Mar"},
    {"WinParamShortMercredi", "Mer"},
    {"WinParamShortJeudi", "Jeu"},
    {"WinParamShortVendredi", "Ven"},
    {"WinParamShortSamedi", "Sam"},
    {"WinParamShortJanvier", "Janv"},
    {"WinParamShortFevrier", "Févr"},
    {"WinParamShortMars", "Mars"},
    {"WinParamShortAvril", "Avr"},
    {"WinParamShortMai", "Mai"},
    {"WinParamShortJuin", "Juin"},
    {"WinParamShortJuillet", "Juil"},
    {"WinParamShortAout", "Août"},
    {"WinParamShortSeptembre", "Sept"},
    {"WinParamShortOctobre", "Oct"},
    {"WinParamShortNovembre", "Nov"},
    {"WinParamShortDecembre", "Déc"},
    {"WinParamLongJanvier", "Janvier"},
    {"WinParamLongFevrier", "Février"},
    {"WinParamLongMars", "Mars"},
    {"WinParamLongAvril", "Avril"},
    {"WinParamLongMai", "Mai"},
    {"WinParamLongJuin", "Juin"},
    {"WinParamLongJuillet", "Juillet"},
    {"WinParamLongAout", "Août"},
    {"WinParamLongSeptembre", "Septembre"},
    {"WinParamLongOctobre", "Octobre"},
    {"WinParamLongNovembre", "Novembre"},
    {"WinParamLongDecembre", "Décembre"},
};

// The order fixes the numbering of days: entry 0 is day 1, so Sunday is 1 and Saturday 7.
const char* const ClesJours[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                 "Jeudi",    "Vendredi", "Samedi"};
const char* const ClesMois[] = {"Janvier",   "Fevrier", "Mars",     "Avril",
                                "Mai",       "Juin",    "Juillet",  "Aout",
                                "Septembre", "Octobre", "Novembre", "Decembre"};

// Cell 0 of each array stays empty so that numbers starting at 1 index directly. Jours holds the
// long names at 1 to 7 and the short ones at 8 to 14.
struct TNoms {
  std::array<std::string, 15> Jours;
  std::array<std::string, 13> MoisCourts;
  std::array<std::string, 13> MoisLongs;
};

TNoms& Noms() {
  static TNoms noms;
  return noms;
}

// Gives the functions that return a reference something lasting to refer to when the number is out
// of range.
const std::string& Vide() {
  static const std::string vide;
  return vide;
}

// Moment and Nom together identify a step; the same name may exist under two moments.
struct TEtape {
  TEtapeReinitialisation Moment;
  std::string Nom;
  std::function<void()> Action;
};

// Built at the first call, so a step can be registered before Initialiser has run.
std::vector<TEtape>& Etapes() {
  static std::vector<TEtape> etapes;
  return etapes;
}

// Steps run in the order they were registered. Because of the copy, a step added during the pass
// waits for the next one, and a step removed during it still runs. An empty Action is skipped.
void Executer(TEtapeReinitialisation moment) {
  // A copy: a step may register or remove steps.
  const std::vector<TEtape> etapes = Etapes();
  for (const TEtape& e : etapes)
    if (e.Moment == moment && e.Action) e.Action();
}

// Needs the texts already registered with Traduction. For Monday, j = 2 reads ClesJours[1] and
// fills cell 2 with the long name and cell 9 with the short one.
void ChargerNoms() {
  TNoms& n = Noms();
  n = TNoms{};
  for (int j = 1; j <= 7; ++j) {
    n.Jours[static_cast<std::size_t>(j)] =
        Traduction::Traduire(std::string("WinParamLong") + ClesJours[j - 1]);
    n.Jours[static_cast<std::size_t>(j + 7)] =
        Traduction::Traduire(std::string("WinParamShort") + ClesJours[j - 1]);
  }
  for (int m = 1; m <= 12; ++m) {
    n.MoisCourts[static_cast<std::size_t>(m)] =
        Traduction::Traduire(std::string("WinParamShort") + ClesMois[m - 1]);
    n.MoisLongs[static_cast<std::size_t>(m)] =
        Traduction::Traduire(std::string("WinParamLong") + ClesMois[m - 1]);
  }
}

}  // namespace

const std::array<std::string, 15>& NomsJours() { return Noms().Jours; }
const std::array<std::string, 13>& NomsMoisCourts() { return Noms().MoisCourts; }
const std::array<std::string, 13>& NomsMoisLongs() { return Noms().MoisLongs; }

const std::string& NomJourLong(int jour) {
  return jour >= 1 && jour <= 7 ? Noms().Jours[static_cast<std::size_t>(jour)] : Vide();
}
const std::string& NomJourCourt(int jour) {
  return jour >= 1 && jour <= 7 ? Noms().Jours[static_cast<std::size_t>(jour + 7)] : Vide();
}
const std::string& NomMoisLong(int mois) {
  return mois >= 1 && mois <= 12 ? Noms().MoisLongs[static_cast<std::size_t>(mois)] : Vide();
}
const std::string& NomMoisCourt(int mois) {
  return mois >= 1 && mois <= 12 ? Noms().MoisCourts[static_cast<std::size_t>(mois)] : Vide();
}

// A step already known under this moment and name has its action replaced and keeps its place in
// the order; a new one goes last.
void AjouterEtapeReinitialisation(TEtapeReinitialisation moment, const std::string& nom,
                                  std::function<void()> etape) {
  auto& etapes = Etapes();
  const auto it = std::find_if(etapes.begin(), etapes.end(),
                               [&](const TEtape& e) { return e.Moment == moment && e.Nom == nom; });
  if (it != etapes.end())
    it->Action = std::move(etape);
  else
    etapes.push_back({moment, nom, std::move(etape)});
}

// Returns false when no such step exists. A step removed and then added again loses its former
// place.
bool RetirerEtapeReinitialisation(TEtapeReinitialisation moment, const std::string& nom) {
  auto& etapes = Etapes();
  const auto it = std::find_if(etapes.begin(), etapes.end(),
                               [&](const TEtape& e) { return e.Moment == moment && e.Nom == nom; });
  if (it == etapes.end()) return false;
  etapes.erase(it);
  return true;
}

// The grid of the current base must be set beforehand, since the site defaults are computed from
// its places per day. The optional services are tested just before each call and passed over when
// absent.
void ReinitialiserParametres() {
  const std::int32_t base = NetBase::BaseCourante;
  auto& services = WinPreference::Services;

  Executer(TEtapeReinitialisation::PreferenceDuree);
  WinPreference::InitialiserInfosBase(base);
  Executer(TEtapeReinitialisation::Calendrier);
  Executer(TEtapeReinitialisation::EtatCours);
  WinPreference::CommencerAnneeAujourdhui();
  if (services.CalculerSemaineCourante) services.CalculerSemaineCourante();

  TypeInfosBase& r = WinPreference::InfosBase(base);
  // The fortnight display: the weeks A and B coloured, the display on.
  for (std::uint32_t& c : r.CouleursSemaines) c = 0;
  // The three components are packed from the low byte up: 234, 190 and 56 give 0x38BEEA.
  r.CouleursSemaines[0] = 234u | (190u << 8) | (56u << 16);
  r.CouleursSemaines[1] = 153u | (201u << 8) | (255u << 16);
  r.FrequencesActives = 1;

  Executer(TEtapeReinitialisation::TableCouts);

  // Sites: changes nowhere, the three breaks off at the first place, the
  // middle and the last place of the day, at most 3 changes a day.
  const std::int32_t p = WinPreference::DimensionsGrille(base).PlacesParJour;
  TParametresSites& s = r.ParametresSites;
  s.ModeChangementSite = 0;
  s.Pauses[0].Active = 0;
  s.Pauses[0].Place = 1;
  s.Pauses[1].Active = 0;
  // With 20 places a day, the three breaks get places 1, 10 and 19.
  s.Pauses[1].Place = p / 2;
  s.Pauses[2].Active = 0;
  s.Pauses[2].Place = p - 1;
  s.Reserve2 = 0;
  // A short day lowers the limit: 20 places give min(19, 3) = 3, but 3 places give min(2, 3) = 2.
  s.MaxChangementsProfesseurs = std::min(p - 1, 3);
  s.MaxChangementsClasses = std::min(p - 1, 3);

  r.RecreationActive[0] = 0;
  r.RecreationActive[1] = 0;
  r.PositionRecreation[0] = 255;
  r.PositionRecreation[1] = 255;

  Executer(TEtapeReinitialisation::LignesClassesPrevues);
  Executer(TEtapeReinitialisation::JoursPlanning);
  Executer(TEtapeReinitialisation::ChoixPlanning);
  if (services.ReinitialiserModesConsultation) services.ReinitialiserModesConsultation();
  r.TotalDGH = 0;
  r.HSADGH = 0;
  if (services.InitialiserEnTete) services.InitialiserEnTete(r);
  Executer(TEtapeReinitialisation::OptionCourrier);
}

// The top bit of the code is ignored: 0x83 becomes 3 and gives "F" or "Facultative". Code 0 has an
// empty short name, and codes 6 to 127 give question marks.
void NomModaliteDElection(std::uint8_t code, bool court, std::string& texte) {
  static const char* const Courts[] = {"", "S", "O", "F", "N", "X"};
  static const char* const Longs[] = {"SansModalite", "Sans",    "Obligatoire",
                                      "Facultative",  "Normale", "Extra"};
  const unsigned c = code & 0x7Fu;
  if (c <= 5)
    texte = court ? Courts[c] : Longs[c];
  else
    texte = court ? "?" : "??";
}

// A genre above 2 leaves the text as the caller passed it.
void NomGenreDuree(std::uint8_t genre, std::string& texte) {
  switch (genre) {
    case 0:
      texte = "Classe";
      break;
    case 1:
      texte = "Dedoublee";
      break;
    case 2:
      texte = "Reduite";
      break;
    default:
      break;
  }
}

void Initialiser() {
  // Must precede ChargerNoms, which looks these texts up by key.
  Traduction::AjouterTextes(Textes);
  ChargerNoms();
  // The grid of the first base before any base is read: six days of ten
  // hours, two places an hour.
  const std::int32_t base = NetBase::BaseCourante;
  WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[static_cast<std::size_t>(base)];
  d.Geometrie = WinOuverture::CalculerGeometrie({6, 10, 20});
  d.Geometrie2 = d.Geometrie;
  WinOuverture::PlacesParHeure = 2;
  // Comes last because it reads the grid set above. Steps registered before this point run now;
  // later ones first run at the next reset.
  ReinitialiserParametres();
}

// References handed out by the name functions stay valid, but the strings they refer to become
// empty.
void Finaliser() {
  Etapes().clear();
  Noms() = TNoms{};
}

}  // namespace zem::WinParametre
