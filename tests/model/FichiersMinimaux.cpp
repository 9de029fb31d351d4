#include "FichiersMinimaux.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "EcoleDeTest.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinSousFamille.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::tests {

// ---- The old format

// The records of a built table of the current base in the current layout,
// in the order of their Idents; none for a table kept as bytes.
std::vector<std::uint8_t> Enregistrements(const char* table, std::uint32_t& nombre) {
  std::vector<std::uint8_t> octets;
  nombre = 0;
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || u->Brute() || !u->Handle()) return octets;
  const std::uint32_t taille = u->Description().Dispositions[0].Taille;
  u->Parcourir(1, [&] {
    std::vector<std::uint8_t> f(taille);
    u->Ecrire(u->Handle(), f.data(), 0, 0);
    octets.insert(octets.end(), f.begin(), f.end());
    ++nombre;
    return false;
  });
  return octets;
}

const std::vector<SectionComptee> SectionsAnciennes = {
    {2, "PARTITION", 11},
    // The subjects name their disciplines by Ident, and the disciplines come
    // after them in the file.
    {3, "MATIERE", 1},
    {4, "PRESIDENTCONSEIL", 23},
    {5, "COURS", 2},
    {6, "RELATIONCOURSRESSOURCE", 3},
    {9, "DISCIPLINE", 8},
    {10, "PONDERATION", 9},
    {11, "SITE", 21},
    {13, "PRECISION", 12},
    {14, "NOMENCLATURE", 6},
    {15, "FAMILLE", 20},
    {16, "NIVEAU", 13},
    {17, "ALTERNANCE", 14},
    {18, "MODALITE", 15},
    {19, "MOTIFABSENCE", 16},
    {20, "ABSENCE", 17},
    {21, "RELATIONGROUPEMATIERE", 18},
    {22, "RELATIONNOMENCLATURENIVEAU", 19},
    {23, "JOURFERIE", 22},
    {24, "PARTICIPANTS", 24},
    {25, "PERIODESESSIONCONSEIL", 32},
    {26, "SESSIONCONSEIL", 25},
    {27, "HORAIRESESSION", 26},
    {28, "CONSEILDECLASSE", 27},
    {29, "INDISPONIBILITECONSEIL", 28},
    {31, "CONVOCATIONS", 30},
    {32, "COURSGENANTSESSION", 31},
    {33, "RELATIONMATIEREMEF", 33},
    {34, "RELATIONCLASSEMEF", 34},
    {35, "MEF", 35},
    {36, "SERVICEPREVISIONNEL", 36},
    // The two blocks of pairs among the forecast services' sections.
    {37, "PAIRES1", 37},
    {38, "RELATIONSERVICEMATIEREMEF", 62},
    {39, "LIBELLECOURS", 38},
    {40, "SERVICEREPARTITION", 39},
    {41, "RELATIONSERVICEREPARTCOURS", 40},
    {42, "RELATIONSERVICEREPARTCLASSE", 41},
    {43, "RELATIONCOURSSERVICEPREVISIONNEL", 42},
    {44, "RELATIONPROFNIVEAU", 43},
    {45, "RELATIONPROFMATIERE", 44},
    {46, "RELATIONPROFSINCOMPATIBLES", 45},
    {47, "PAIRES2", 46},
    {48, "CONTRAINTEMATIERECLASSE", 47},
    {49, "STRUCTUREPRV", 48},
    {50, "RELATIONREMPLACANTMATIERE", 49},
};
const std::vector<SectionComptee> SectionsAnciennesFin = {
    {63, "TRAJETSITE", 50},
    {64, "RELATIONCLASSEMATIERE", 51},
    {66, "SOUSFAMILLE", 52},
    {67, "RELATIONFAMILLE", 53},
    {68, "RELATIONDISCIPLINESTRUCTUREPRV", 54},
    {69, "ALIGNEMENTPREVISIONNEL", 55},
    {70, "GRADE", 59},
    {71, "FONCTIONPROF", 60},
    {72, "NATURESUPPORT", 61},
    {73, "MODALITEAFFECTATION", 57},
    {74, "MODALITESERVICE", 58},
    {75, "INFOSPROFESSEUR", 56},
    {76, "AHE", 63},
    {77, "RELATIONPROFAHE", 64},
    {78, "GENREETABLISSEMENT", 65},
    {79, "COURSPREVISIONNEL", 66},
    {80, "ALIGNEMENTMATIEREPREVISIONNEL", 67},
    {81, "RELATIONALIGNEMENTMATIERE", 68},
    {82, "PERIODE", 71},
    {83, "DISPONIBILITE", 69},
    {84, "ELEVE", 72},
    {85, "RELATIONRESSOURCEELEVE", 73},
    {86, "RELATIONMATIEREELEVE", 74},
    {87, "LIEU", 75},
    {88, "PAYS", 76},
    {89, "RELATIONSTRUCTUREMATIEREMEF", 77},
    {90, "CALENDRIER", 78},
    // The links of alternations, periods and calendars in their current
    // layout (the section of the older links, 79, left empty).
    {92, "RELATIONALTERNANCEPERIODECALENDRIER", 80},
};

// The marker, the header and the parameter block of an old file of a
// version from 8.5 on, holding the current base's grid and year.
void EcrireEnteteAncien(EcritureOctets& e, const TypeVersion& v) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const bool avant9 = v.Version < 9, avant10 = v.Version < 10;
  e.u16(0xFFFF).u16(v.Version);
  e.u16(0)
      .u16(v.SousVersion)
      .u16(v.Release)
      .u16(v.SousRelease)
      .u16(static_cast<std::uint32_t>(p.PlacesParJour))
      .u16(static_cast<std::uint32_t>(p.JoursParSemaine))
      .u16(static_cast<std::uint32_t>(p.HeuresParJour))
      .u16(0)
      .u16(0)
      .u16(0)
      .u16(1)
      .u16(static_cast<std::uint32_t>(p.PremierJourDeLaSemaine));
  e.zeros(12).zeros(20).zeros(4).u16(1).u16(0);
  // The parameter block: before version 9 no last day of the year, no week
  // sets, names of one character for the weeks A and B, 16 bytes of rights
  // for a consultation mode (before 10) and nothing of the students.
  e.texte("Lycée de test", 255).zeros(8).zeros(16);
  for (std::uint8_t j : p.JoursOuvres) e.u8(j);
  e.f64(p.DateDebutAnnee);
  if (!avant9) e.f64(p.DateFinAnnee);
  e.zeros(1400).zeros(20);
  if (!avant9)
    for (auto* s : {&p.SemainesAnnee, &p.SemainesQ1, &p.SemainesQ2})
      for (std::uint8_t b : s->Octets) e.u8(b);
  e.u32(static_cast<std::uint32_t>(p.PoidsMaxDemiJournee)).zeros(12);
  if (avant9) {
    e.texte("A", 1).texte("B", 1);
  } else {
    e.zeros(1);
    e.texte(p.NomSemaineA.vue(), 10).texte(p.NomSemaineB.vue(), 10);
  }
  e.zeros(4);
  for (std::uint8_t j : p.JoursConcernesParDemiPension) e.u8(j);
  e.zeros(4);
  // No consultation password.
  const std::size_t droits = avant10 ? 16 : 24;
  e.zeros(16).zeros(droits).zeros(16).zeros(droits);
  if (!avant9) e.u8(0).u32(0).u8(p.GererEleves);
}

// The block of the counts of an old file of a version from 8.5 on.
std::size_t TailleComptes(const TypeVersion& v) { return v.Version < 9 ? 280 : 324; }

// The blocks between the sections 50 and 63 of an old file of a version
// from 8.5 on: the half-board block (300 bytes before version 9) and the
// 40-byte settings, then the 44- (40 before version 10), 108-, 133-, 16-
// and 217-byte blocks, the time labels and the hour sequences.
void EcrireBlocsAnciens(EcritureOctets& sections, const TypeVersion& v) {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  sections.zeros(v.Version < 9 ? 300 : 5900);
  sections.u8(0).zeros(3).u32(1).u32(1).u32(0).u32(5).u32(0).u32(9).u32(0).u32(3).u32(3);
  for (std::size_t k = 0; k < (v.Version < 10 ? 10u : 11u); ++k)
    sections.u32(static_cast<std::uint32_t>(p.PoidsCriteres[k]));
  sections.zeros(108).zeros(133);
  sections.u32(static_cast<std::uint32_t>(p.PoidsMaxDemiJournee)).zeros(12);
  for (const auto& nom : p.NomsExtractions) sections.texte(nom.vue(), 30);
  sections.zeros(2 * 8 * static_cast<std::size_t>(p.PlacesParJour + 1));
  // One hour sequence for each hour of the day.
  sections.zeros(6 * static_cast<std::size_t>(p.HeuresParJour));
}

// The smallest old file of a version: the current base's grid and year, no
// record but those of the sections given, each at its place in the file.
std::vector<std::uint8_t> BaseAncienneAvec(const TypeVersion& v,
                                           const std::vector<SectionDonnee>& donnees) {
  std::array<std::uint32_t, 81> comptes{};
  const auto ecrire = [&](EcritureOctets& e, const SectionComptee& s) {
    for (const SectionDonnee& d : donnees)
      if (std::string_view(d.table) == s.table) {
        e.octets(d.octets);
        comptes[static_cast<std::size_t>(s.emplacement)] = d.nombre;
      }
  };
  EcritureOctets sections;
  sections.zeros(29).zeros(64);
  ecrire(sections, {1, "RESSOURCE", 0});
  for (const SectionComptee& s : SectionsAnciennes) ecrire(sections, s);
  EcrireBlocsAnciens(sections, v);
  for (const SectionComptee& s : SectionsAnciennesFin) ecrire(sections, s);
  EcritureOctets e;
  EcrireEnteteAncien(e, v);
  for (std::size_t k = 0; k < TailleComptes(v) / 4; ++k) e.u32(comptes[k]);
  e.octets(sections.o);
  return e.o;
}

std::vector<std::uint8_t> BaseAncienneDeVersion9() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  const auto occupation = 2 * 4 * static_cast<std::size_t>(p.PlacesParJour * p.JoursParSemaine);
  EcritureOctets professeur;
  professeur.texte("Durand", 30).texte("Anne", 16).zeros(24).u32(1).zeros(42).u8(8).u8(8).zeros(4);
  professeur.u8(0).zeros(3).u32(0).u32(1850).u32(0).u32(150).u32(200).u32(2).zeros(4).u32(64800);
  professeur.zeros(8).u32(50).u32(125).zeros(12).texte("DUR", 5).zeros(62);
  if (professeur.o.size() != 256) return {};
  professeur.zeros(occupation);
  const auto matiere = [](EcritureOctets& e, std::string_view code, std::string_view libelle,
                          std::uint32_t discipline) {
    e.texte(code, 6).texte(libelle, 32).u32(2).u32(discipline).zeros(36);
  };
  EcritureOctets matieres, disciplines;
  matiere(matieres, "HG", "Histoire-géographie", 2);
  matiere(matieres, "X", "Sans discipline", 5);
  for (const auto& [nom, libelle] :
       {std::pair<std::string_view, std::string_view>{"LETTRES", "Lettres"},
        {"HISTGEO", "Histoire"}})
    disciplines.texte(nom, 8).zeros(27).texte(libelle, 15);
  return BaseAncienneAvec(Version::Creer("ZEM", 9, 0, 0, 0), {{"RESSOURCE", professeur.o, 1},
                                                              {"MATIERE", matieres.o, 2},
                                                              {"DISCIPLINE", disciplines.o, 2}});
}

bool FamilleDeDeuxEleves() {
  const std::uint32_t a = EleveDeTest("Arnaud", "Léa"), b = EleveDeTest("Bernard", "Tom");
  if (!a || !b || !WinFamille::CreerFamille("Options", WinFamille::FamEleve) ||
      !WinSousFamille::CreerSousFamille("Latin", WinFamille::Unite().NumeroCourant()))
    return false;
  const std::uint32_t latin = WinSousFamille::Unite().NumeroCourant();
  return WinRelationFamille::CreerRelationFamille(latin, a) &&
         WinRelationFamille::CreerRelationFamille(latin, b);
}

// ---- Old files that showed faults of the conversion

namespace {

// Where the count block of a file of that version begins.
std::size_t DebutComptes(const TypeVersion& v) {
  EcritureOctets e;
  EcrireEnteteAncien(e, v);
  return e.o.size();
}

void FixerCompte(std::vector<std::uint8_t>& f, const TypeVersion& v, std::size_t emplacement,
                 std::uint32_t nombre) {
  OctetsFichier::Ecrire32(f.data() + DebutComptes(v) + 4 * emplacement, nombre);
}

std::uint32_t Compte(const std::vector<std::uint8_t>& f, const TypeVersion& v,
                     std::size_t emplacement) {
  const std::size_t debut = DebutComptes(v) + 4 * emplacement;
  return f.size() >= debut + 4 ? OctetsFichier::Lire32(f.data() + debut) : 0;
}

// Where the record of "HG", the first subject of the version 9 file,
// begins (its code first); 0 when the file holds none.
std::size_t MatiereHG(const std::vector<std::uint8_t>& f) {
  const std::uint8_t code[] = {2, 'H', 'G', 0, 0, 0, 0};
  const auto it = std::search(f.begin(), f.end(), std::begin(code), std::end(code));
  return it == f.end() ? 0 : static_cast<std::size_t>(it - f.begin());
}

constexpr std::size_t TailleMatiere = 84, TailleDiscipline = 52, PlaceMatiereGEP = 52;

const TypeVersion& Version9() {
  static const TypeVersion v = Version::Creer("", 9, 0, 0, 0);
  return v;
}

// The version 9 file with its two subjects and two disciplines.
bool EstV9(const std::vector<std::uint8_t>& f) {
  const std::size_t hg = MatiereHG(f);
  return hg != 0 && f.size() > hg + 2 * TailleMatiere + 2 * TailleDiscipline &&
         Compte(f, Version9(), 1) == 2;
}

// Bytes put after the disciplines of the version 9 file.
void ApresDisciplines(std::vector<std::uint8_t>& f, const std::vector<std::uint8_t>& octets) {
  const std::size_t apres = MatiereHG(f) + 2 * TailleMatiere + 2 * TailleDiscipline;
  f.insert(f.begin() + static_cast<std::ptrdiff_t>(apres), octets.begin(), octets.end());
}

std::vector<std::uint8_t> Entiers(std::initializer_list<std::uint32_t> valeurs) {
  EcritureOctets e;
  for (std::uint32_t v : valeurs) e.u32(v);
  return e.o;
}

}  // namespace

std::vector<std::uint8_t> AvecLienGEPAbsent(std::vector<std::uint8_t> v9) {
  if (!EstV9(v9)) return {};
  OctetsFichier::Ecrire32(v9.data() + MatiereHG(v9) + PlaceMatiereGEP, 5);
  return v9;
}

std::vector<std::uint8_t> AvecMatieresEnDouble(std::vector<std::uint8_t> v9) {
  if (!EstV9(v9)) return {};
  const std::size_t hg = MatiereHG(v9);
  for (const std::size_t m : {hg, hg + TailleMatiere}) {
    v9[m] = 0;      // no code
    v9[m + 7] = 0;  // no label
    OctetsFichier::Ecrire32(v9.data() + m + PlaceMatiereGEP, 5);
  }
  return v9;
}

std::vector<std::uint8_t> AvecClasse(std::vector<std::uint8_t> v9, std::uint32_t principal) {
  const std::size_t ressources = DebutComptes(Version9()) + TailleComptes(Version9()) + 29 + 64;
  const std::size_t hg = MatiereHG(v9);
  if (!EstV9(v9) || hg < ressources + 256 || Compte(v9, Version9(), 0) != 1) return {};
  // After the teacher and its week occupation, which the class has too.
  EcritureOctets classe;
  classe.texte("6A", 30).zeros(124 - 31).u8(2).zeros(7).u32(principal).u32(principal);
  classe.zeros(256 - 140).zeros(hg - ressources - 256);
  v9.insert(v9.begin() + static_cast<std::ptrdiff_t>(hg), classe.o.begin(), classe.o.end());
  FixerCompte(v9, Version9(), 0, 2);
  return v9;
}

std::vector<std::uint8_t> AvecServicesSansParent(std::vector<std::uint8_t> v9) {
  std::vector<std::uint8_t> f = AvecClasse(std::move(v9), 1);
  if (f.empty()) return f;
  EcritureOctets services;
  for (const auto& [pere, placePere] : {std::pair{true, 1u}, {false, 1u}, {false, 7u}})
    services.u8(pere ? 1 : 0).zeros(7).u32(placePere).zeros(16).u32(1).u32(60).zeros(4);
  if (services.o.size() != 3 * WinServiceRepartition::TailleFichier) return {};
  ApresDisciplines(f, services.o);
  FixerCompte(f, Version9(), 39, 3);
  return f;
}

std::vector<std::uint8_t> AvecLiensSansAlternance(std::vector<std::uint8_t> v9,
                                                  bool alternanceParDefaut) {
  namespace L = WinRelationAlternancePeriodeCalendrier;
  if (!EstV9(v9)) return {};
  EcritureOctets periodes;
  for (const auto& [libelle, debut, fin] : {std::tuple{"P1", 1, 20}, {"P2", 21, 40}}) {
    std::array<std::uint8_t, 7> semaines{};
    for (int w = debut; w <= fin; ++w)
      semaines[static_cast<std::size_t>(w / 8)] |= static_cast<std::uint8_t>(1u << (w % 8));
    periodes.texte(libelle, 25).texte("P", 2);
    for (std::uint8_t b : semaines) periodes.u8(b);
    periodes.u32(0).texte(libelle, 25).zeros(2);
  }
  if (periodes.o.size() != 2 * WinPeriode::TailleAvantVersion10) return {};
  if (alternanceParDefaut) {
    // No code, no weight, every week.
    EcritureOctets a;
    a.texte("", 3).u32(0).u8(1).zeros(7);
    ApresDisciplines(v9, a.o);
    FixerCompte(v9, Version9(), 14, 1);
  }
  // Periods and calendars (places of period and calendar), then links
  // (places of alternation, period and calendar).
  const std::vector<std::uint8_t> periodesCalendriers =
      alternanceParDefaut ? std::vector<std::uint8_t>{} : Entiers({1, 0});
  const std::vector<std::uint8_t> liens =
      alternanceParDefaut ? Entiers({1, 1, 0, 0, 1, 0}) : Entiers({0, 2, 0});
  for (const auto& [emplacement, octets, taille] :
       {std::tuple{71u, periodes.o, WinPeriode::TailleAvantVersion10},
        {79u, periodesCalendriers, L::TaillePeriodeCalendrier},
        {80u, liens, L::TailleAvantVersion10}}) {
    v9.insert(v9.end(), octets.begin(), octets.end());
    FixerCompte(v9, Version9(), emplacement, static_cast<std::uint32_t>(octets.size() / taille));
  }
  return v9;
}

std::vector<std::uint8_t> AvecLiensDesQuinzaines(std::vector<std::uint8_t> v12) {
  const TypeVersion v = Version::Creer("", 12, 0, 9, 1);
  // The establishment kind's count (slot 65), the links' (slot 80).
  if (v12.size() < DebutComptes(v) + TailleComptes(v) || Compte(v12, v, 65) != 1 ||
      Compte(v12, v, 80) != 0)
    return {};
  const std::uint32_t annee = WinPeriode::Unite().Ident(WinPeriode::NumeroPeriodeAnneeComplete());
  EcritureOctets liens;
  std::uint32_t ident = 0;
  for (const char* cle : {"WinAlternanceH", "WinAlternanceQ1", "WinAlternanceQ2"})
    liens.u32(++ident)
        .u32(WinAlternance::Unite().Ident(WinAlternance::NumeroAlternanceDeCle(cle)))
        .u32(annee)
        .u32(0);
  v12.insert(v12.end(), liens.o.begin(), liens.o.end());
  FixerCompte(v12, v, 80, ident);
  return v12;
}

}  // namespace zem::tests
