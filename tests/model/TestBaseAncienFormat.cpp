// Bases of the old file format: the old resource record of every layout
// brought to the newest one, room names made unique, and a whole old base,
// generated from a school of the current tables in the layout of the old
// format, read, converted and saved in the current format; every table of it
// passes its check with nothing to correct, the converted base read back
// holds the records it was saved with, the old file is left as it was, and
// every truncation of it ends in the failure message. The smallest old files
// of each version, and those that showed a fault of the reader, are read the
// same way, alone and after bases of either format.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "FichiersMinimaux.h"
#include "OutilsTables.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPreference.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinSalle.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

TypeVersion V(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0) {
  return Version::Creer("", a, b, c, d);
}

// ---- The resource record of each layout ----------------------------------------------

struct Champ {
  int source, cible, largeur;
};
struct CasRessource {
  TypeVersion version;
  std::uint32_t taille;
  int genre;  // offset of the genre byte
  std::uint8_t genreLu;
  std::vector<Champ> champs;
  std::vector<std::pair<int, std::uint8_t>> constantes;  // bytes set in the new record
};

TEST(RessourcesAnciennes, EveryLayoutPutsItsFieldsWhereTheNewestHasThem) {
  const CasRessource cas[] = {
      {V(6, 1, 2),
       104,
       56,
       0,
       {{20, 48, 4},
        {24, 52, 4},
        {44, 68, 4},
        {60, 128, 4},
        {64, 132, 4},
        {68, 140, 4},
        {72, 148, 4},
        {84, 164, 4},
        {92, 176, 11},
        {103, 187, 1}},
       {{72, 1}, {144, 100}, {118, 8}, {119, 8}}},
      {V(6, 5), 112, 56, 0, {{104, 188, 6}, {88, 168, 4}}, {{72, 1}}},
      {V(7, 0, 1),
       144,
       72,
       0,
       {{32, 48, 4},
        {60, 72, 4},
        {88, 144, 4},
        {96, 152, 1},
        {105, 77, 11},
        {128, 168, 4},
        {143, 187, 1}},
       {{118, 8}}},
      {V(7, 5), 152, 72, 0, {{144, 188, 6}, {132, 176, 11}}, {}},
      {V(8, 0, 5),
       204,
       132,
       0,
       {{31, 31, 17}, {76, 72, 4}, {88, 76, 41}, {180, 172, 4}, {202, 194, 1}, {196, 188, 6}},
       {{118, 8}, {119, 8}}},
      {V(8, 0, 7, 1), 204, 132, 0, {{202, 194, 1}, {184, 176, 11}}, {}},
      {V(8, 0, 6),
       208,
       132,
       0,
       {{156, 117, 1}, {157, 118, 1}, {159, 152, 1}, {168, 156, 4}, {188, 176, 11}, {206, 194, 1}},
       {}},
      {V(8, 0, 8), 204, 132, 0, {{129, 117, 1}, {131, 119, 1}, {202, 194, 1}}, {}},
      {V(8, 5, 2),
       212,
       132,
       0,
       {{144, 136, 4}, {156, 148, 4}, {160, 117, 1}, {163, 152, 1}, {188, 172, 4}, {210, 194, 1}},
       {}},
      {V(8, 5, 2), 212, 132, 1, {{157, 149, 1}, {140, 132, 17}}, {{118, 8}}},
      {V(8, 5, 2), 212, 132, 2, {{176, 158, 1}, {148, 140, 17}, {144, 136, 4}}, {}},
      {V(8, 5, 3),
       208,
       132,
       0,
       {{156, 148, 4}, {129, 117, 1}, {160, 152, 1}, {184, 172, 4}, {206, 194, 1}},
       {}},
      {V(6, 5), 112, 56, 4, {{60, 72, 4}, {64, 128, 4}}, {}},
      {V(9), 256, 124, 0, {{0, 0, 256}}, {}},
  };
  for (const CasRessource& c : cas) {
    SCOPED_TRACE(std::to_string(c.version.Version) + "." + std::to_string(c.version.SousVersion) +
                 "." + std::to_string(c.version.Release) + " genre " + std::to_string(c.genreLu));
    EXPECT_EQ(WinOldSections::TailleRessourceAncienne(c.version), c.taille);
    std::vector<std::uint8_t> source(c.taille);
    for (std::size_t i = 0; i < source.size(); ++i)
      source[i] = static_cast<std::uint8_t>(i * 7 + 3);
    source[0] = 10;  // a name of 10 characters
    source[static_cast<std::size_t>(c.genre)] = c.genreLu;
    const auto r = WinOldSections::DecoderRessourceAncienne(source.data(), c.version);
    EXPECT_EQ(r[WinOldSections::DecalageGenre], c.genreLu);
    EXPECT_EQ(r[0], 10);
    for (const Champ& f : c.champs)
      for (int k = 0; k < f.largeur; ++k)
        EXPECT_EQ(r[static_cast<std::size_t>(f.cible + k)],
                  source[static_cast<std::size_t>(f.source + k)])
            << "from " << f.source << " to " << f.cible << " byte " << k;
    for (const auto& [cible, valeur] : c.constantes)
      EXPECT_EQ(r[static_cast<std::size_t>(cible)], valeur) << "at " << cible;
  }
  // The oldest layout keeps at most 19 characters of a name.
  std::vector<std::uint8_t> longue(104, 'x');
  longue[0] = 25;
  longue[56] = 2;
  const auto r = WinOldSections::DecoderRessourceAncienne(longue.data(), V(6, 1));
  EXPECT_EQ(r[0], 19);
  EXPECT_EQ(r[20], 0);
}

TEST(RessourcesAnciennes, LongRoomNamesAreMadeUnique) {
  BasesDeTest bases;
  bases.Nouvelle();
  ASSERT_TRUE(WinSalle::CreerSalle("Laboratoire de p"));  // the first 15 characters
  struct Cas {
    std::string nom, attendu;
  };
  const Cas cas[] = {{"Salle 12", "Salle 12"},
                     {"Gymnase du collège", "Gymnase du coll"},
                     {"Laboratoire de physique", "Laboratoire d00"},
                     {"Laboratoire de chimie", "Laboratoire d00"}};
  for (const Cas& c : cas) {
    std::string nom = c.nom;
    WinOldSections::RendreNomSalleUnique(nom);
    EXPECT_EQ(nom, c.attendu) << c.nom;
  }
  ASSERT_TRUE(WinSalle::CreerSalle("Laboratoire d00"));
  std::string second = "Laboratoire de physique";
  WinOldSections::RendreNomSalleUnique(second);
  EXPECT_EQ(second, "Laboratoire d01");
}

// ---- A whole old base ------------------------------------------------------------------

using Ecriture = EcritureOctets;

// The records of the five resource tables of the current base as the old
// single resource table: 256-byte records followed by their two occupation
// arrays; the place of each record by table and number.
struct TableRessources {
  std::vector<std::uint8_t> octets;
  std::uint32_t nombre = 0;
  std::map<std::uint32_t, std::uint32_t> placesProfesseurs;
};

TableRessources Ressources(std::int32_t placesParSemaine) {
  TableRessources t;
  const auto ajouter = [&](Ecriture& e) {
    ASSERT_EQ(e.o.size(), 256u);
    t.octets.insert(t.octets.end(), e.o.begin(), e.o.end());
    t.octets.insert(t.octets.end(), 2 * 4 * static_cast<std::size_t>(placesParSemaine), 0);
    ++t.nombre;
  };
  // Genre 0: the name, first name, headcount and occurrences, the
  // quotas in centihours, abbreviation and e-mail at their offsets.
  WinProfesseur::Unite().Parcourir(1, [&] {
    const TProfesseur& p = *WinProfesseur::Unite().Tampon();
    Ecriture e;
    e.texte(p.Nom.vue(), 30).texte(p.Prenom.vue(), 16);
    e.u32(0)
        .u32(0)
        .u32(static_cast<std::uint32_t>(p.MaxHeuresParJour))
        .u32(static_cast<std::uint32_t>(p.MaxHeuresMatin))
        .u32(static_cast<std::uint32_t>(p.MaxHeuresApresMidi))
        .u32(0)
        .u32(static_cast<std::uint32_t>(p.NombreDOccurences));
    e.texte(p.Infos.vue(), 40);
    e.u8(p.TravailEnDemiJournee)
        .u8(static_cast<std::uint32_t>(p.MaxMatinsTravailles))
        .u8(static_cast<std::uint32_t>(p.MaxApresMidisTravailles))
        .u32(0);
    e.u8(0).zeros(3);  // genre at 124
    e.u32(p.Civilite)
        .u32(static_cast<std::uint32_t>(p.QuotiteService * 100 / 60))
        .u32(0)
        .u32(static_cast<std::uint32_t>(p.DureeRestante * 100 / 60))
        .u32(static_cast<std::uint32_t>(p.MaxHeuresServices * 100 / 60))
        .u32(p.Discipline);
    e.u8(static_cast<std::uint32_t>(p.JoursLibresGarantis))
        .u8(static_cast<std::uint32_t>(p.DemiJoursLibresGarantis))
        .zeros(2);
    e.u32(static_cast<std::uint32_t>(p.QuotiteAnnuelle * 100 / 60))
        .u32(static_cast<std::uint32_t>(p.OccupationPonderee))
        .u32(static_cast<std::uint32_t>(p.DemiJourneesAbsence))
        .u32(static_cast<std::uint32_t>(p.AHE * 100 / 60))
        .u32(static_cast<std::uint32_t>(p.Decharge * 100 / 60));
    e.texte(p.NumeroIndividu.vue(), 10).u8(WinStatut::EstStatutProvisoire(p.Statut) ? 1 : 0);
    e.texte(p.Abrev.vue(), 5).u8(p.RemplacantPotentiel).texte(p.EMail.vue(), 60);
    t.placesProfesseurs[WinProfesseur::Unite().NumeroCourant()] = t.nombre + 1;
    ajouter(e);
    return false;
  });
  WinGroupe::Unite().Parcourir(1, [&] {
    const TGroupe& g = *WinGroupe::Unite().Tampon();
    Ecriture e;
    e.texte(g.Nom.vue(), 30)
        .zeros(17)
        .u32(0)
        .u32(g.GroupeGEP)
        .zeros(12)
        .u32(static_cast<std::uint32_t>(g.Effectif))
        .u32(1)
        .zeros(41)
        .zeros(3)
        .u32(0);
    e.u8(1).zeros(3).u32(g.Niveau).texte(g.NomGroupeGEP.vue(), 16).u8(g.CreeParRepartition);
    e.zeros(10).u32(static_cast<std::uint32_t>(g.OccupationPonderee)).zeros(92);
    ajouter(e);
    return false;
  });
  WinClasse::Unite().Parcourir(1, [&] {
    const TClasse& c = *WinClasse::Unite().Tampon();
    Ecriture e;
    e.texte(c.Nom.vue(), 30)
        .zeros(17)
        .u32(0)
        .u32(c.DivisionGEP)
        .u32(c.MaxHeuresParJour)
        .u32(c.MaxHeuresMatin)
        .u32(c.MaxHeuresApresMidi)
        .u32(static_cast<std::uint32_t>(c.Effectif))
        .u32(1)
        .texte(c.Infos.vue(), 40);
    e.u8(c.TravailEnDemiJournee)
        .u8(static_cast<std::uint32_t>(c.MaxMatinsTravailles))
        .u8(static_cast<std::uint32_t>(c.MaxApresMidisTravailles))
        .u32(c.Calendrier);
    e.u8(2)
        .zeros(3)
        .u32(c.Niveau)
        .u32(t.placesProfesseurs[c.ProfPrincipal])
        .u32(t.placesProfesseurs[c.ProfPrincipal2])
        .texte(c.NomDivisionGEP.vue(), 16);
    e.zeros(3).u32(static_cast<std::uint32_t>(c.OccupationPonderee)).zeros(92);
    ajouter(e);
    return false;
  });
  WinPartieDeClasse::Unite().Parcourir(1, [&] {
    const TPartieDeClasse& p = *WinPartieDeClasse::Unite().Tampon();
    Ecriture e;
    e.texte(p.Nom.vue(), 30)
        .zeros(17)
        .u32(p.Partition)
        .u32(p.DivisionGEP)
        .zeros(12)
        .u32(static_cast<std::uint32_t>(p.Effectif))
        .u32(1)
        .zeros(41)
        .zeros(3)
        .u32(0);
    e.u8(3).zeros(3).zeros(12).texte(p.NomDivisionGEP.vue(), 16).u8(p.HorsEnseignement);
    e.zeros(2).u32(static_cast<std::uint32_t>(p.OccupationPonderee)).zeros(92);
    ajouter(e);
    return false;
  });
  WinSalle::Unite().Parcourir(1, [&] {
    const TSalle& s = *WinSalle::Unite().Tampon();
    Ecriture e;
    e.texte(s.Nom.vue(), 30)
        .zeros(17)
        .u32(0)
        .u32(s.SalleGEP)
        .zeros(12)
        .u32(static_cast<std::uint32_t>(s.Capacite))
        .u32(static_cast<std::uint32_t>(s.NombreDOccurences))
        .zeros(41)
        .zeros(3)
        .u32(0);
    e.u8(4).zeros(3).u32(s.Site).zeros(28).u32(0).zeros(92);
    ajouter(e);
    return false;
  });
  return t;
}

// An old file of version 12.0.9.1 holding the current base: the header and
// the parameter block of that version, the count block, the resource table,
// then every counted section of a built table with its records in the
// current layout (the layout of that version), every other one empty.
std::vector<std::uint8_t> GenererBaseAncienne(std::map<std::string, std::uint32_t>& nombres) {
  // The file holds no regimes nor exit regimes, yet its students name the
  // generated ones (a damaged file): reading it gives them the default ones.
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  Ecriture e;
  EcrireEnteteAncien(e, V(12, 0, 9, 1));

  // The sections, and their counts.
  std::array<std::uint32_t, 81> comptes{};
  const TableRessources ressources = Ressources(p.PlacesParJour * p.JoursParSemaine);
  comptes[0] = ressources.nombre;
  Ecriture sections;
  sections.zeros(29).zeros(64);  // the block of the record, the GEP structures
  sections.octets(ressources.octets);
  const auto ecrire = [&](const SectionComptee& s) {
    if (!s.table) return;
    std::uint32_t n = 0;
    sections.octets(Enregistrements(s.table, n));
    comptes[static_cast<std::size_t>(s.emplacement)] = n;
    if (n) nombres[s.table] = n;
  };
  for (const SectionComptee& s : SectionsAnciennes) ecrire(s);
  EcrireBlocsAnciens(sections, V(12, 0, 9, 1));
  for (const SectionComptee& s : SectionsAnciennesFin) ecrire(s);
  for (std::uint32_t c : comptes) e.u32(c);
  e.octets(sections.o);
  nombres["PROFESSEUR"] = WinProfesseur::Unite().Nombre();
  nombres["CLASSE"] = WinClasse::Unite().Nombre();
  nombres["GROUPE"] = WinGroupe::Unite().Nombre();
  nombres["SALLE"] = WinSalle::Unite().Nombre();
  nombres["PARTIEDECLASSE"] = WinPartieDeClasse::Unite().Nombre();
  return e.o;
}

using generateur::Ecarts;

std::map<std::string, std::uint32_t> Comptes() { return generateur::NombresDArticles(); }

std::vector<std::uint8_t> LireFichier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcrireFichier(const std::string& nom, const std::vector<std::uint8_t>& octets) {
  std::ofstream(nom, std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()),
             static_cast<std::streamsize>(octets.size()));
}

class BaseAncienFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(Fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      ++dialogues_;
      if (choix_.empty()) return false;
      nom = Fichier(choix_.front());
      choix_.pop_front();
      return true;
    };
    reponses_.ReponseParDefaut(mrOk);
    bases_.Nouvelle();
    // A small school with its students, their parents and families.
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(3, generateur::Petite(), ecole_, &erreur)) << erreur;
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Anne"));
    ASSERT_TRUE(WinSalle::CreerSalle("S101"));
    ASSERT_TRUE(WinSalle::CreerSalle("Labo"));
    ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    // A student born in a place of a country: the file holds the places and
    // the countries after the students.
    ASSERT_TRUE(WinPays::CreerPays("Belgique", "Belge", "131"));
    const std::uint32_t pays = WinPays::Unite().NumeroCourant();
    ASSERT_TRUE(WinLieu::CreerLieu("Liège"));
    const std::uint32_t lieu = WinLieu::Unite().NumeroCourant();
    ASSERT_TRUE(WinLieu::ModifierPaysLieuCourant(pays));
    ASSERT_TRUE(WinEleve::ModifierLieuEleve(ecole_.Eleves.front(), lieu));
    ASSERT_TRUE(WinEleve::ModifierPaysEleve(ecole_.Eleves.front(), pays));
    ancien_ = GenererBaseAncienne(nombres_);
    EcrireFichier(Fichier("Ancien.ZEM"), ancien_);
    for (const TypeVersion& v : VersionsVides)
      EcrireFichier(Fichier(NomVide(v)), BaseAncienneAvec(v));
    bases_.Liberer(0);
  }
  void TearDown() override {
    WinFichier::FermerLaBase();
    WinFichier::Services.ChoisirFichier = nullptr;
    MultiFichier::FichiersZEM().Vider();
    Registre::DefinirFichierReglages("");
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // The smallest old files, one of each version.
  static inline const TypeVersion VersionsVides[] = {V(8, 5), V(9), V(10), V(11), V(12, 0, 9, 1)};
  static std::string NomVide(const TypeVersion& v) {
    return "Vide" + std::to_string(v.Version) + std::to_string(v.SousVersion) + ".ZEM";
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  PatiencesScriptees patiences_;
  BasesDeTest bases_{false};
  generateur::TBaseGeneree ecole_;
  std::deque<std::string> choix_;
  int dialogues_ = 0;
  std::vector<std::uint8_t> ancien_;
  std::map<std::string, std::uint32_t> nombres_;
};

TEST_F(BaseAncienFormat, IsReadConvertedAndSavedUnderANewNameWithNothingToCorrect) {
  // The old file's own name is refused; the next name is taken.
  choix_ = {"Ancien.ZEM", "Converti"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Ancien.ZEM")));
  EXPECT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  EXPECT_EQ(dialogues_, 2);
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{Traduction::Traduire("WinFichier/NomDeLAncienneBase")}));
  EXPECT_EQ(LireFichier(Fichier("Ancien.ZEM")), ancien_);
  EXPECT_EQ(WinFichier::TypeFichierBase(Fichier("Converti.ZEM")), WinFichier::FichierBase);
  EXPECT_EQ(NetBases::FichierCourant, Fichier("Converti.ZEM"));

  // Every record of the old file is in its table.
  for (const auto& [table, nombre] : nombres_) {
    TUniteTable* u = UniteTable::Trouver(table);
    ASSERT_NE(u, nullptr) << table;
    EXPECT_EQ(u->Nombre(), nombre) << table;
  }
  EXPECT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("Dupont", "Jean"));
  EXPECT_TRUE(WinSalle::AllerALaSalleDeNom("Labo"));
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Mathématiques", "MATH"));
  EXPECT_EQ(WinMatiere::Unite().Tampon()->Discipline, UniteTable::NumeroParDefautDe("DISCIPLINE"));
  EXPECT_EQ(WinPreference::InfosBaseCourante().CommentaireFichier.str(), "Lycée de test");
  // Every student is there (counted above); the exit regimes the file does
  // not hold became the default one, and each regime is a record (those the
  // file names are among the standard ones the reading made).
  ASSERT_GT(WinEleve::NombreDEleves(), 0u);
  WinEleve::Unite().Parcourir(0, [] {
    const TEleve& e = *WinEleve::Unite().Tampon();
    EXPECT_TRUE(UniteTable::ExisteDans("REGIME", e.Regime)) << e.Nom.str();
    EXPECT_EQ(e.RegimeSortie, WinRegimeSortie::NumeroRegimeSortieParDefaut()) << e.Nom.str();
    return false;
  });

  // Nothing to correct in any table, before and after the base is read back.
  const auto verifier = [] {
    for (TUniteTable* u : UniteTable::Unites()) {
      if (u->Brute() || !u->Handle()) continue;
      EXPECT_TRUE(u->VerifierTable(false, false)) << u->Nom();
    }
  };
  verifier();
  // The converted base read back holds exactly the records it was saved
  // with, in every table.
  const std::map<std::string, std::uint32_t> convertie = Comptes();
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Converti.ZEM")));
  verifier();
  EXPECT_EQ(Ecarts(convertie, Comptes()), std::vector<std::string>{});
}

// A converted base saved and read back holds the records it was saved with:
// what the reading of a base makes (the default records a table lacks) is
// made by the conversion, not a second time, whatever the version of the
// old file and whether its sections hold the default records or others.
TEST_F(BaseAncienFormat, AConvertedBaseReadBackHoldsTheRecordsItWasSavedWith) {
  struct Cas {
    std::string nom;
    TypeVersion version;
    std::vector<SectionDonnee> sections;
  };
  std::vector<Cas> cas;
  for (const TypeVersion& v : VersionsVides) cas.push_back({NomVide(v), v, {}});
  // Sections of the current layout holding records other than the defaults:
  // an establishment kind, a site, a period.
  Ecriture genre, site, periode;
  genre.u32(7).texte("Agricole", 25).zeros(2);
  site.u32(4).texte("Annexe", 30).zeros(1).u32(0xC0C0C0);
  periode.u32(3).texte("Trimestre 1", 25).zeros(7).texte("T1", 2).texte("T", 25).zeros(2).zeros(8);
  cas.push_back({"Genres.ZEM", V(12, 0, 9, 1), {{"GENREETABLISSEMENT", genre.o, 1}}});
  cas.push_back({"Sites.ZEM", V(12, 0, 9, 1), {{"SITE", site.o, 1}}});
  cas.push_back({"Periodes.ZEM", V(12, 0, 9, 1), {{"PERIODE", periode.o, 1}}});
  // A council president of a civility the file does not hold: the default
  // civility, which the reading of the converted base accepts.
  Ecriture president;
  president.u8(0).zeros(3).u32(9).texte("Martin", 16).texte("Principal", 16).zeros(2).u32(0).u32(0);
  cas.push_back({"Presidents.ZEM", V(12, 0, 9, 1), {{"PRESIDENTCONSEIL", president.o, 1}}});
  // A record of a table kept as bytes of the greatest Ident, its other bytes
  // 0xFF too: the mark of a free slot in a base file, which no base holds.
  cas.push_back({"Alignements.ZEM",
                 V(12, 0, 9, 1),
                 {{"ALIGNEMENTPREVISIONNEL", std::vector<std::uint8_t>(12, 0xFF), 1}}});
  bases_.Nouvelle();
  for (const Cas& c : cas)
    if (!c.sections.empty()) EcrireFichier(Fichier(c.nom), BaseAncienneAvec(c.version, c.sections));
  bases_.Liberer(0);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string converti = "Converti" + c.nom;
    choix_ = {converti};
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(c.nom)));
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    const std::map<std::string, std::uint32_t> convertie = Comptes();
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier(converti)));
    EXPECT_EQ(Ecarts(convertie, Comptes()), std::vector<std::string>{});
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

// A file of version 9: a teacher's durations in hundredths of an hour, its
// annual quota with the others; the subjects naming their disciplines by
// their places in the section of the disciplines, which comes after them.
TEST_F(BaseAncienFormat, AVersionNineFileConvertsDurationsAndTranslatesDisciplines) {
  bases_.Nouvelle();
  EcrireFichier(Fichier("Neuf.ZEM"), BaseAncienneDeVersion9());
  bases_.Liberer(0);

  choix_ = {"NeufConverti"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Neuf.ZEM")));
  ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("Durand", "Anne"));
  const TProfesseur prof = *WinProfesseur::Unite().Tampon();
  EXPECT_EQ(prof.QuotiteService, 18 * 60 + 30);
  EXPECT_EQ(prof.DureeRestante, 90);
  EXPECT_EQ(prof.MaxHeuresServices, 120);
  EXPECT_EQ(prof.QuotiteAnnuelle, 648 * 60);
  EXPECT_EQ(prof.AHE, 30);
  EXPECT_EQ(prof.Decharge, 75);
  ASSERT_TRUE(WinDiscipline::AllerALaDisciplineDeNom("HISTGEO"));
  const std::uint32_t histoireGeo = WinDiscipline::Unite().NumeroCourant();
  EXPECT_EQ(prof.Discipline, histoireGeo);
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Histoire-géographie", "HG"));
  EXPECT_EQ(WinMatiere::Unite().Tampon()->Discipline, histoireGeo);
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Sans discipline", "X"));
  EXPECT_EQ(WinMatiere::Unite().Tampon()->Discipline, UniteTable::NumeroParDefautDe("DISCIPLINE"));
  for (TUniteTable* u : UniteTable::Unites()) {
    if (u->Brute() || !u->Handle()) continue;
    EXPECT_TRUE(u->VerifierTable(false, false)) << u->Nom();
  }
}

// The file holds the assignments of a family before the students they name:
// both students keep their assignment (the two waiting for their students
// are not taken for the same key of the family).
TEST_F(BaseAncienFormat, TheStudentsOfAFamilyAreReadAfterTheirAssignments) {
  bases_.Nouvelle();
  ASSERT_TRUE(FamilleDeDeuxEleves());
  std::map<std::string, std::uint32_t> nombres;
  EcrireFichier(Fichier("Familles.ZEM"), GenererBaseAncienne(nombres));
  bases_.Liberer(0);

  choix_ = {"FamillesConverties"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Familles.ZEM")));
  ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  std::vector<std::string> eleves;
  WinRelationFamille::Unite().Parcourir(0, [&] {
    eleves.push_back(
        WinEleve::Unite().Valeur(WinRelationFamille::Unite().Tampon()->Element, &TEleve::Nom));
    return false;
  });
  std::sort(eleves.begin(), eleves.end());
  EXPECT_EQ(eleves, (std::vector<std::string>{"Arnaud", "Bernard"}));
}

// An old file whose classes lack the subjects their courses teach: once
// read, every class has them, as after an import.
TEST_F(BaseAncienFormat, TheClassesGetTheSubjectsOfTheirCoursesWhenTheFileLacksThem) {
  bases_.Nouvelle();
  generateur::TBaseGeneree ecole;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(3, generateur::Petite(), ecole, &erreur)) << erreur;
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
  TUniteTable& paires = WinRelationClasseMatiere::Unite();
  const std::uint32_t attendues = paires.Nombre();
  ASSERT_GT(attendues, 0u);
  std::vector<std::uint32_t> numeros;
  paires.Parcourir(0, [&] {
    numeros.push_back(paires.NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : numeros) ASSERT_TRUE(paires.Supprimer(n, true));
  ASSERT_EQ(paires.Nombre(), 0u);
  std::map<std::string, std::uint32_t> nombres;
  EcrireFichier(Fichier("SansPoids.ZEM"), GenererBaseAncienne(nombres));
  bases_.Liberer(0);

  choix_ = {"SansPoidsConverti"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("SansPoids.ZEM")));
  ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  EXPECT_EQ(WinRelationClasseMatiere::Unite().Nombre(), attendues);
}

// The students name their places of birth and countries, the places their
// countries, and the formations their GEP formations, all held further on in
// the file (or, for the GEP formations, not read): before version 10 by
// their places in their sections, translated once every section is read;
// from version 10 by their Idents, resolved as soon as their records are
// there. The second country and place of each file are the ones named, and
// their Idents are not their places.
TEST_F(BaseAncienFormat, PlacesCountriesAndFormationsReadAfterTheirReferrersAreFound) {
  const TDateTime naissance = 38000.0;
  struct Pays {
    std::uint32_t ident;
    const char *code, *nom, *nationalite;
  };
  const Pays pays[] = {{7, "101", "Allemagne", "Allemande"},
                       {5, "131", "Belgique", "Belge"},
                       {9, "401", "Canada", "Canadienne"}};
  struct Lieu {
    std::uint32_t ident;
    const char* libelle;
    std::uint32_t pays;  // a place or an Ident
  };
  bases_.Nouvelle();
  const auto identParDefaut = [](const char* table) {
    return UniteTable::Trouver(table)->Ident(UniteTable::NumeroParDefautDe(table));
  };
  const std::uint32_t regime = identParDefaut("REGIME"), sortie = identParDefaut("REGIMESORTIE");
  const auto fichier = [&](const TypeVersion& v) {
    const bool places = v.Version < 10;
    Ecriture p, l, m, e;
    for (const Pays& x : pays) {
      if (!places) p.u32(x.ident);
      p.texte(x.code, 3).texte(x.nom, 30).texte(x.nationalite, 30);
      if (!places) p.zeros(2);
    }
    const Lieu lieux[] = {{4, "Anvers", places ? 2u : 5u}, {2, "Montréal", places ? 3u : 9u}};
    for (const Lieu& x : lieux) {
      if (places)
        l.u32(0).u32(x.pays).texte(x.libelle, 30).zeros(1);
      else
        l.u32(x.ident).texte(x.libelle, 30).zeros(1).u32(x.pays);
    }
    // Two formations; before version 10 the second names a GEP formation the
    // file does not give (from version 10 such a formation would be left out
    // while the old file's GEP tables are not read).
    for (std::uint32_t k = 1; k <= 2; ++k) {
      const std::string code = "M" + std::to_string(k);
      if (places)
        m.texte("", 11).texte(code, 6).texte(code, 6).texte("Formation", 40).texte("A", 5);
      else
        m.u32(10 + k).texte("", 11).texte(code, 6).texte("A", 5).texte(code, 6).texte(
            "Formation", 40);
      m.zeros(3);
      if (places)
        m.u32(0).u32(0).u32(k == 2 ? 6 : 0).u8(1).zeros(3);
      else
        m.u32(0).u32(0).u32(25).u32(0).u8(1).zeros(3);
    }
    const std::uint32_t formation = places ? 1 : 11;
    if (places) {
      e.texte("Arnaud", 25).texte("Léa", 25).texte("", 16).zeros(3).f64(naissance);
      e.u32(2).u32(3).u8(1).zeros(7).u32(formation).u8(0).zeros(3);
      e.zeros(20).u32(0).texte("", 60).u8(0).zeros(2);
    } else {
      e.u32(3).texte("Arnaud", 25).texte("Léa", 25).texte("", 25).texte("", 25).texte("", 16);
      e.zeros(3).f64(naissance).u32(2).u32(9).u8(1).zeros(7).u32(formation).u8(0).zeros(3);
      e.u32(regime).u32(sortie).texte("", 16).zeros(3).u32(0).texte("", 60).texte("", 20).u8(0);
      e.texte("", 25).texte("", 25).texte("", 5).zeros(3).u32(0).texte("", 11);
    }
    return BaseAncienneAvec(v, {{"PAYS", p.o, 3}, {"LIEU", l.o, 2}, {"MEF", m.o, 2},
                                {"ELEVE", e.o, 1}});
  };
  const TypeVersion versions[] = {V(9), V(12, 0, 9, 1)};
  for (const TypeVersion& v : versions)
    EcrireFichier(Fichier("Lieux" + std::to_string(v.Version) + ".ZEM"), fichier(v));
  bases_.Liberer(0);
  for (const TypeVersion& v : versions) {
    const std::string nom = "Lieux" + std::to_string(v.Version);
    SCOPED_TRACE(nom);
    choix_ = {nom + "Converti"};
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(nom + ".ZEM")));
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    const auto nomPays = [](std::uint32_t n) { return WinPays::Unite().Valeur(n, &TPays::Nom); };
    ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("Anvers"));
    EXPECT_EQ(nomPays(WinLieu::Unite().Tampon()->Pays), "Belgique");
    ASSERT_TRUE(WinLieu::AllerAuLieuDeLibelle("Montréal"));
    const std::uint32_t montreal = WinLieu::Unite().NumeroCourant();
    EXPECT_EQ(nomPays(WinLieu::Unite().Tampon()->Pays), "Canada");
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("M1", "A"));
    const std::uint32_t m1 = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("M2", "A"));
    EXPECT_EQ(WinMEF::Unite().Tampon()->MEFGEP, 0u);
    ASSERT_TRUE(WinEleve::AllerAuEleveDeNomPrenomDate("Arnaud", "Léa", naissance));
    const TEleve eleve = *WinEleve::Unite().Tampon();
    EXPECT_EQ(eleve.Lieu, montreal);
    EXPECT_EQ(nomPays(eleve.Pays), "Canada");
    EXPECT_EQ(eleve.MEF, m1);
    for (TUniteTable* u : UniteTable::Unites()) {
      if (u->Brute() || !u->Handle()) continue;
      EXPECT_TRUE(u->VerifierTable(false, false)) << u->Nom();
    }
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

// The two blocks of pairs among the forecast services' sections are read
// at their size: the first kept once a pair, a pair held twice counted in
// the reading's report; the second read and left; the sections after them
// read as they should.
TEST_F(BaseAncienFormat, TheBlocksOfPairsAreReadAtTheirSizeAndAPairHeldTwiceIsCounted) {
  bases_.Nouvelle();
  const auto paires = [](std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> l) {
    Ecriture e;
    for (const auto& [a, b] : l) e.u32(a).u32(b);
    return e.o;
  };
  Ecriture pays;
  pays.texte("131", 3).texte("Belgique", 30).texte("Belge", 30);
  struct Cas {
    std::vector<SectionDonnee> sections;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gardees;
    std::uint32_t doublons;
  };
  const std::vector<Cas> cas = {
      {{{"PAIRES1", paires({{3, 1}, {1, 2}, {3, 1}}), 3}, {"PAIRES2", paires({{9, 9}, {8, 7}}), 2}},
       {{1, 2}, {3, 1}},
       1},
      {{{"PAIRES2", paires({{5, 6}}), 1}}, {}, 0},
      {{{"PAIRES1", paires({{4, 4}}), 1}}, {{4, 4}}, 0},
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    std::vector<SectionDonnee> sections = cas[k].sections;
    sections.push_back({"PAYS", pays.o, 1});
    EcrireFichier(Fichier("Paires" + std::to_string(k) + ".ZEM"), BaseAncienneAvec(V(9), sections));
  }
  bases_.Liberer(0);
  for (std::size_t k = 0; k < cas.size(); ++k) {
    SCOPED_TRACE(k);
    const std::string nom = "Paires" + std::to_string(k);
    choix_ = {nom + "Converti"};
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(nom + ".ZEM")));
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    EXPECT_TRUE(WinPays::AllerAuPaysDeNom("Belgique"));
    // The base converted stays open: what its reading kept and reported.
    EXPECT_EQ(WinServicePrev::PairesLues(), cas[k].gardees);
    std::uint32_t doublons = 0;
    for (const TPerteLecture& p : NetBase::Courante()->PertesLecture())
      if (p.Table == Traduction::Traduire("WinOldSections/ServicesPrevisionnels1"))
        doublons += p.DoublonsSansNom;
    EXPECT_EQ(doublons, cas[k].doublons);
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

// The class councils' participants of an old file are kept in one section
// (a president, a parent delegate, another participant), and the
// convocations name their participant by its place there and their council
// by its place in the file. A convocation naming the president, a place
// beyond the section or a council the file does not hold is passed over.
TEST_F(BaseAncienFormat, TheCouncilsParticipantsAndTheirConvocationsAreRead) {
  bases_.Nouvelle();
  WinPreference::InfosBaseCourante().GererEleves = 0;
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee + 14;
  ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("Trimestre 1", debut, debut + 7));
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  const std::uint32_t cours = WinConseilDeClasse::CreerCoursDeConseil();
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(WinConseilDeClasse::CreerConseil(session, cours));
  std::vector<SectionDonnee> sections;
  for (const char* table : {"PERIODESESSIONCONSEIL", "SESSIONCONSEIL", "COURS", "CONSEILDECLASSE"}) {
    std::uint32_t n = 0;
    std::vector<std::uint8_t> octets = Enregistrements(table, n);
    sections.push_back({table, std::move(octets), n});
  }
  Ecriture participants;
  const auto participant = [&](std::uint8_t genre, const char* nom, const char* fonction) {
    participants.u8(genre).zeros(3).u32(0).texte(nom, 16).texte(fonction, 16).zeros(2).u32(0).u32(0);
  };
  participant(2, "Durand", "");
  participant(0, "Martin", "");
  participant(5, "Bernard", "CPE");
  sections.push_back({"PARTICIPANTS", participants.o, 3});
  Ecriture convocations;
  for (const auto& [rang, conseil] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {1, 1}, {2, 1}, {3, 1}, {7, 1}, {1, 4}})
    convocations.u32(rang).u32(conseil);
  sections.push_back({"CONVOCATIONS", convocations.o, 5});
  EcrireFichier(Fichier("Convocations.ZEM"), BaseAncienneAvec(V(12, 0, 9, 1), sections));
  bases_.Liberer(0);

  choix_ = {"ConvocationsConverti.ZEM"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Convocations.ZEM")));
  ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  ASSERT_EQ(WinConseilDeClasse::NombreDeConseils(), 1u);
  std::uint32_t conseil = 0;
  WinConseilDeClasse::ParcourirConseils(0, [&] {
    conseil = WinConseilDeClasse::Unite().NumeroCourant();
    return true;
  });
  ASSERT_TRUE(WinParentDEleveConseil::ChercherParentDEleveConseil("Durand", 0));
  const std::uint32_t parent = WinParentDEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinAutreParticipantConseil::AllerALAutreParticipantConseilDeNom("Bernard"));
  const std::uint32_t autre = WinAutreParticipantConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Martin"));
  EXPECT_EQ(WinConvocationConseil::NombreDeConvocationsConseil(), 2u);
  EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreParent,
                                                         parent, conseil));
  EXPECT_TRUE(WinConvocationConseil::ChercherConvocation(WinParticipantConseil::GenreAutre, autre,
                                                         conseil));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
}

// A file from version 10 holds its courses in the layout of their version,
// which has no place for a child's parent, and no section of parent-child
// links: a child is then a course of its own, off the grid (its place
// counted from a parent it no longer has), its parent a simple course where
// it stands, and no table has anything to correct.
TEST_F(BaseAncienFormat, TheChildCoursesOfAFileFromVersionTenAreCoursesOfTheirOwn) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  const std::int32_t nonPlace = WinCours::PlaceNonPlace();
  const auto cours = [&](std::uint8_t parente, std::int32_t place) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths,
                                     UniteTable::NumeroParDefautDe("PONDERATION")));
    TCours& c = *WinCours::Unite().Tampon();
    c.Parente = parente;
    c.Place = place;
    c.Duree = parente == WinCours::CoursFils ? 2 : 4;
    c.Etat = WinCours::Pose;
    c.Periode = WinFrequence::SemaineAB;
    WinFrequence::DomaineDeSemaine(c.Periode, c.DomaineCours);
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    return WinCours::Unite().Tampon()->Ident;
  };
  const std::uint32_t pere = cours(WinCours::CoursPereDeFils, 3),
                      fils = cours(WinCours::CoursFils, 1);
  std::uint32_t matieres = 0, nombre = 0;
  const std::vector<std::uint8_t> octetsMatieres = Enregistrements("MATIERE", matieres);
  const std::vector<std::uint8_t> octetsCours = Enregistrements("COURS", nombre);
  ASSERT_EQ(nombre, 2u);
  const TypeVersion versions[] = {V(10), V(12, 0, 9, 1)};
  for (const TypeVersion& v : versions)
    EcrireFichier(Fichier("Cours" + std::to_string(v.Version) + ".ZEM"),
                  BaseAncienneAvec(v, {{"MATIERE", octetsMatieres, matieres},
                                       {"COURS", octetsCours, nombre}}));
  bases_.Liberer(0);
  for (const TypeVersion& v : versions) {
    const std::string nom = "Cours" + std::to_string(v.Version);
    SCOPED_TRACE(nom);
    choix_ = {nom + "Converti"};
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(nom + ".ZEM")));
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    ASSERT_EQ(WinCours::NombreDeCours(), 2u);
    const TCours p = CopieArticle(WinCours::Unite(), WinCours::Unite().NumeroDIdent(pere));
    const TCours f = CopieArticle(WinCours::Unite(), WinCours::Unite().NumeroDIdent(fils));
    EXPECT_EQ(p.Parente, WinCours::CoursSimple);
    EXPECT_EQ(p.Place, 3);
    EXPECT_EQ(p.Etat, WinCours::Pose);
    EXPECT_EQ(f.Parente, WinCours::CoursSimple);
    EXPECT_EQ(f.Place, nonPlace);
    EXPECT_EQ(f.Etat, WinCours::NonPlace);
    EXPECT_EQ(f.Duree, 2);
    EXPECT_EQ(WinRelationCours::NombreDeRelationsCours(), 0u);
    // Nothing to correct: the only faults told are of the courses that have
    // no resource, the file giving them none.
    const std::size_t avant = Textes().size();
    for (TUniteTable* u : UniteTable::Unites())
      if (!u->Brute() && u->Handle()) u->VerifierTable(false, true);
    std::vector<std::string> textes = Textes();
    textes.erase(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(avant));
    EXPECT_EQ(textes.size(), 2u) << ::testing::PrintToString(textes);
    for (const std::string& t : textes)
      EXPECT_EQ(t.rfind("Cours sans ressource ", 0), 0u) << t;
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

// Two openings in a row, of bases of either format, behave as each alone:
// nothing of the first (here its hours a day, and so its hour sequences) is
// carried over to the second.
TEST_F(BaseAncienFormat, EachOpeningInARowBehavesAsItWouldAlone) {
  // A base of the current format of 8 hours a day.
  bases_.Nouvelle();
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.HeuresParJour = 8;
  p.PlacesParJour = 16;
  WinPreference::CalculerDimensionsGrille(0);
  WinPreference::SequencesHoraires(0).assign(8, TSequenceHoraire{});
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Courante.ZEM")));
  bases_.Liberer(0);

  std::map<std::string, std::map<std::string, std::uint32_t>> seules;
  int conversions = 0;
  const auto ouvrir = [&](const std::string& nom) {
    SCOPED_TRACE(nom);
    const bool ancienne = nom != "Courante.ZEM";
    choix_ = {"Convertie" + std::to_string(++conversions)};
    EXPECT_EQ(WinFichier::OuvrirBase(Fichier(nom)), !ancienne);
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    ASSERT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 1)
        << ::testing::PrintToString(Textes());
    if (!seules.contains(nom))
      seules[nom] = Comptes();
    else
      EXPECT_EQ(Ecarts(seules[nom], Comptes()), std::vector<std::string>{});
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  };
  // Each old file (of 10 hours a day) first alone, then after the other
  // ones.
  const std::string vide = NomVide(V(10));
  for (const std::string& nom :
       std::vector<std::string>{"Ancien.ZEM", vide, "Courante.ZEM", "Ancien.ZEM", vide,
                                "Courante.ZEM", "Courante.ZEM", vide, "Ancien.ZEM"})
    ouvrir(nom);
}

// A school year read from a file is never trusted: a first day that is not
// the first day of the week and a year longer than 52 weeks are brought back
// to whole weeks, by the reader of either format.
TEST_F(BaseAncienFormat, AYearThatBreaksTheWeeksIsAlignedWhenRead) {
  struct Cas {
    const char* fichier;
    TypeVersion version;  // the current format for version 12.0.9.2
    TDateTime debut, fin;
  };
  const TDateTime mercredi = EncodeDate(2025, 9, 3), lundi = EncodeDate(2025, 9, 1);
  const std::vector<Cas> cas = {
      {"Courante.ZEM", V(12, 0, 9, 2), mercredi, mercredi + 400},
      {"Version10.ZEM", V(10), mercredi, mercredi + 400},
      {"Version9.ZEM", V(9), mercredi + 0.5, mercredi + 200},
      // Before version 9 the file holds no last day: a year from the first.
      {"Version85.ZEM", V(8, 5), mercredi, mercredi + 10},
  };
  int conversions = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    bases_.Nouvelle();
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    p.PremierJourDeLaSemaine = 2;
    p.DateDebutAnnee = c.debut;
    p.DateFinAnnee = c.fin;
    const bool courante = c.version.Version == 12;
    if (courante) {
      ASSERT_TRUE(bases_.Enregistrer(Fichier(c.fichier)));
    } else {
      EcrireFichier(Fichier(c.fichier), BaseAncienneAvec(c.version));
    }
    bases_.Liberer(0);
    choix_ = {"AnneeConvertie" + std::to_string(++conversions)};
    EXPECT_EQ(WinFichier::OuvrirBase(Fichier(c.fichier)), courante);
    ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
    const TypeInfosBase& lue = WinPreference::InfosBaseCourante();
    EXPECT_EQ(lue.DateDebutAnnee, lundi);
    const TDateTime fin = std::min(lundi + 363, static_cast<TDateTime>(JourEntier(c.fin)));
    EXPECT_EQ(DayOfWeek(lue.DateFinAnnee), 1);  // a Sunday
    EXPECT_GE(lue.DateFinAnnee, fin);
    EXPECT_LE(lue.DateFinAnnee, lundi + 363);
    if (c.fin - c.debut > 363 || c.version.Version < 9) {
      EXPECT_EQ(lue.DateFinAnnee, lundi + 363);
    }
    ASSERT_TRUE(WinFichier::FermerBaseCourante());
  }
}

TEST_F(BaseAncienFormat, EveryTruncationEndsInTheFailureMessageAndLeavesNoBase) {
  const std::size_t taille = ancien_.size();
  std::vector<std::size_t> longueurs;
  // Every length near both ends, a stride in between.
  const std::size_t pas = std::max<std::size_t>(1, taille / 40);
  for (std::size_t n = 0; n < taille; ++n)
    if (n < 100 || n + 100 >= taille || n % pas == 0) longueurs.push_back(n);
  const std::string echec = Traduction::Traduire("WinFichiChargementImpossible");
  // Shorter than the first word, the file is no base at all.
  const std::vector<std::string> entete = {Traduction::Traduire("WinConst/FichierInvalide"),
                                           Traduction::Traduire("WinFichiMauvaiseVersion"),
                                           Traduction::Traduire("WinOldVe/FinDeFichier"),
                                           Traduction::Traduire("WinOldVe/ComptesIncorrects")};
  for (std::size_t n : longueurs) {
    const std::vector<std::uint8_t> coupe(ancien_.begin(),
                                          ancien_.begin() + static_cast<std::ptrdiff_t>(n));
    EcrireFichier(Fichier("Coupe.ZEM"), coupe);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Coupe.ZEM"))) << n;
    const auto messages = reponses_.MessagesAffiches();
    ASSERT_EQ(messages.size(), avant + 1) << n;
    const std::string& texte = messages.back().Texte;
    bool attendu = texte.rfind(echec, 0) == 0;
    for (const std::string& t : entete) attendu = attendu || texte.rfind(t, 0) == 0;
    EXPECT_TRUE(attendu) << n << ": " << texte;
    EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 0) << n;
    EXPECT_EQ(LireFichier(Fichier("Coupe.ZEM")), coupe) << n;
  }
  EXPECT_EQ(dialogues_, 0);
}


// An old base converted: each subject-formation relation without a head
// count takes its formation's (30 and 20 students) plus or minus an even
// share of the gap between the real head count of its structures and the
// sum of their formations' (50 here, for two relations); a relation taught
// in class and in split groups whose two shares differ is divided in two,
// the copy taking the split duration, its head count and the split
// structure. Each case is a subject taught in both formations.
TEST_F(BaseAncienFormat, AConvertedBasesRelationsTakeTheShareOfTheirStructuresHeadCounts) {
  namespace RM = WinRelationMatiereMEF;
  struct Ligne {
    std::uint32_t classe, dedoublee, effectif;
    bool operator==(const Ligne&) const = default;
  };
  using Lignes = std::vector<Ligne>;
  struct Cas {
    const char* code;
    std::uint32_t classe, dedoublee;  // the relations' establishment durations
    std::uint32_t reelClasse, reelDedoublee;
    std::uint32_t effectif;  // the relations' head count in the file
    Lignes a, b;             // (class, split, head count) of each relation after
  };
  const Cas cas[] = {
      {"PLUS", 60, 0, 56, 0, 0, {{60, 0, 33}}, {{60, 0, 23}}},
      {"MOINS", 60, 0, 44, 0, 0, {{60, 0, 27}}, {{60, 0, 17}}},
      {"PEU", 60, 0, 10, 0, 0, {{60, 0, 10}}, {{60, 0, 0}}},
      {"SANSREEL", 60, 0, 0, 0, 0, {{60, 0, 30}}, {{60, 0, 20}}},
      {"GARDE", 60, 0, 56, 0, 12, {{60, 0, 12}}, {{60, 0, 12}}},
      {"DEDOUBLE", 0, 60, 0, 60, 0, {{0, 60, 35}}, {{0, 60, 25}}},
      {"EGAL", 60, 30, 56, 56, 0, {{60, 30, 33}}, {{60, 30, 23}}},
      {"DIVISE", 60, 30, 56, 60, 0, {{60, 0, 33}, {0, 30, 35}}, {{60, 0, 23}, {0, 30, 25}}},
  };
  bases_.Nouvelle();
  ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  const auto mef = [niveau](const char* code, std::int32_t effectif) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
    WinMEF::Unite().Tampon()->Niveau = niveau;
    EXPECT_TRUE(Xi::Modifier(WinMEF::Unite().Handle()));
    EXPECT_TRUE(WinMEF::ModifierEffectifMEFMEFCourant(effectif));
  };
  mef("20010", 30);
  mef("20011", 20);
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinMatiere::CreerMatiere(c.code, c.code));
    const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
    for (const char* code : {"20010", "20011"}) {
      ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes(code, "001"));
      ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, WinMEF::Unite().NumeroCourant(), false));
      TRelationMatiereMEF& r = *RM::Unite().Tampon();
      r.DureeClasseEtablissement = c.classe;
      r.DureeDedoubleeEtablissement = c.dedoublee;
      r.Effectif = c.effectif;
      ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
    }
  }
  WinStructurePRV::CreerStructuresPRV();
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinMatiere::AllerALaMatiereDeCode(c.code));
    WinStructurePRV::ParcourirStructuresPRVDeLaMatiere(WinMatiere::Unite().NumeroCourant(), [&c] {
      TStructurePRV& s = *WinStructurePRV::Unite().Tampon();
      s.EffectifReel = s.GenreDuree == WinStructurePRV::GenreDedoublee ? c.reelDedoublee : c.reelClasse;
      Xi::Modifier(WinStructurePRV::Unite().Handle());
      return false;
    });
  }
  std::vector<SectionDonnee> sections;
  for (const char* table : {"NIVEAU", "MATIERE", "MEF", "RELATIONMATIEREMEF", "STRUCTUREPRV",
                            "RELATIONSTRUCTUREMATIEREMEF"}) {
    std::uint32_t nombre = 0;
    std::vector<std::uint8_t> octets = Enregistrements(table, nombre);
    sections.push_back({table, std::move(octets), nombre});
  }
  EcrireFichier(Fichier("Relations.ZEM"), BaseAncienneAvec(V(12, 0, 9, 1), sections));
  bases_.Liberer(0);
  choix_ = {"RelationsConverti"};
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Relations.ZEM")));
  ASSERT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(Textes());
  // The relations of a subject in a formation, in their numbers' order; the
  // kinds of their structures stand for the durations they have.
  const auto lignes = [](const char* mefCode, std::uint32_t matiere) {
    Lignes v;
    EXPECT_TRUE(WinMEF::AllerAuMEFDeCodes(mefCode, "001"));
    RM::ParcourirRelationsMatiereMEFDuMEF(WinMEF::Unite().NumeroCourant(), [&] {
      const TRelationMatiereMEF r = *RM::Unite().Tampon();
      if (r.Matiere != matiere) return false;
      v.push_back({r.DureeClasseEtablissement, r.DureeDedoubleeEtablissement, r.Effectif});
      std::vector<std::uint8_t> genres, attendus;
      WinRelationStructureMatiereMEF::ParcourirStructuresDeLaRelationMatiereMEFCourante([&] {
        genres.push_back(WinStructurePRV::Unite().Tampon()->GenreDuree);
        return false;
      });
      if (r.DureeClasseEtablissement != 0) attendus.push_back(WinStructurePRV::GenreClasse);
      if (r.DureeDedoubleeEtablissement != 0) attendus.push_back(WinStructurePRV::GenreDedoublee);
      std::sort(genres.begin(), genres.end());
      EXPECT_EQ(genres, attendus) << "relation " << RM::Unite().NumeroCourant();
      return false;
    });
    std::sort(v.begin(), v.end(), [](const Ligne& x, const Ligne& y) {
      return std::tie(y.classe, y.dedoublee) < std::tie(x.classe, x.dedoublee);
    });
    return v;
  };
  const auto texte = [](const Lignes& v) {
    std::string t;
    for (const Ligne& l : v)
      t += "(" + std::to_string(l.classe) + ", " + std::to_string(l.dedoublee) + ", " +
           std::to_string(l.effectif) + ") ";
    return t;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(WinMatiere::AllerALaMatiereDeCode(c.code));
    const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
    const Lignes a = lignes("20010", matiere), b = lignes("20011", matiere);
    EXPECT_TRUE(a == c.a) << texte(a);
    EXPECT_TRUE(b == c.b) << texte(b);
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
}

// ---- Faults of the conversion, shown by files of the fuzz corpus changed
// by each case (FichiersMinimaux.h): mostly its file of version 9 (a
// teacher; the subjects "HG" and "X"; two disciplines).

std::vector<std::uint8_t> FichierDuCorpus(const char* nom) {
  const char* source = std::getenv("ZEM_SOURCE_DIR");
  EXPECT_NE(source, nullptr) << "ZEM_SOURCE_DIR is not set";
  return LireFichier(std::string(source ? source : ".") + "/tests/fuzz/corpus/ancienne/" + nom);
}

// The conversion's report of records deleted, table by table.
std::string RapportDeConversion(
    std::initializer_list<std::pair<const char*, std::int64_t>> supprimes) {
  std::string texte = Traduction::Traduire("NetConnePertesConversion");
  for (const auto& [table, nombre] : supprimes)
    texte += "\r\n" + Traduction::TraduireFormat("NetConnePertesSupprimes", table, nombre);
  return texte;
}

class ConversionAncienne : public BaseAncienFormat {
 protected:
  using BaseAncienFormat::Fichier;
  // A file of the corpus changed by `changer` in a base of the defaults.
  std::vector<std::uint8_t> Fichier(
      const std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>& changer,
      const char* nom = "v9-ressources-matieres.zem") {
    bases_.Nouvelle();
    std::vector<std::uint8_t> f = changer(FichierDuCorpus(nom));
    bases_.Liberer(0);
    EXPECT_FALSE(f.empty()) << nom;
    return f;
  }
  // The old file converted (under its name with "Converti"), `verifier` run
  // on the converted base, which is then read back: it holds the records it
  // was saved with, and its reading tells of no loss. The messages the
  // conversion showed.
  std::vector<std::string> ConvertirEtRelire(const std::string& nom,
                                             const std::vector<std::uint8_t>& octets,
                                             const std::function<void()>& verifier = {}) {
    EcrireFichier(Fichier(nom + ".ZEM"), octets);
    choix_ = {nom + "Converti"};
    const std::size_t avant = Textes().size();
    EXPECT_FALSE(WinFichier::OuvrirBase(Fichier(nom + ".ZEM")));
    std::vector<std::string> textes = Textes();
    textes.erase(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(avant));
    EXPECT_FALSE(WinOldFichier::EchecLecture) << ::testing::PrintToString(textes);
    if (WinOldFichier::EchecLecture) return textes;
    if (verifier) verifier();
    const std::map<std::string, std::uint32_t> convertie = Comptes();
    const std::size_t messages = Textes().size();
    EXPECT_TRUE(WinFichier::FermerBaseCourante());
    EXPECT_TRUE(WinFichier::OuvrirBase(Fichier(nom + "Converti.ZEM")));
    EXPECT_EQ(Textes().size(), messages) << ::testing::PrintToString(Textes());
    EXPECT_EQ(Ecarts(convertie, Comptes()), std::vector<std::string>{});
    EXPECT_TRUE(WinFichier::FermerBaseCourante());
    return textes;
  }
};

// "HG" names the GEP subject of place 5, which the file does not hold: its
// link goes with the conversion, which says so, and the converted base
// reads back whole, without a word of records lost.
TEST_F(ConversionAncienne, ASubjectsLinkToAGEPSubjectTheFileLacksGoesAndIsTold) {
  const std::vector<std::string> textes =
      ConvertirEtRelire("LienGEP", Fichier(&AvecLienGEPAbsent), [] {
        EXPECT_EQ(WinRelationMatiereMatiereGEP::NombreDeRelationsMatiereMatiereGEP(), 0u);
      });
  EXPECT_EQ(textes,
            std::vector<std::string>{RapportDeConversion({{"RELATIONMATIEREMATIEREGEP", 1}})});
}

// Both subjects without code or label, each naming the GEP subject of
// place 5: the second is the first again and the file is refused; nothing
// of it reaches the next base, whose default subject has no GEP link and
// which reads back whole, without a word of records lost.
TEST_F(ConversionAncienne, ARefusedFileLeavesNothingOfItsSubjectsToTheNextBase) {
  EcrireFichier(Fichier("Doublon.ZEM"), Fichier(&AvecMatieresEnDouble));
  EXPECT_FALSE(WinFichier::OuvrirBase(Fichier("Doublon.ZEM")));
  ASSERT_TRUE(WinOldFichier::EchecLecture);
  EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 0);

  choix_ = {"Nouvelle"};
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  EXPECT_EQ(WinRelationMatiereMatiereGEP::NombreDeRelationsMatiereMatiereGEP(), 0u);
  const std::map<std::string, std::uint32_t> nouvelle = Comptes();
  const std::size_t messages = Textes().size();
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Nouvelle.ZEM")));
  EXPECT_EQ(Textes().size(), messages) << ::testing::PrintToString(Textes());
  EXPECT_EQ(Ecarts(nouvelle, Comptes()), std::vector<std::string>{});
}

// The file of version 12 of the corpus that holds an establishment kind,
// given links of the fortnight alternations H, Q1 and Q2 to the full-year
// period, by the Idents of the records the reading makes where the file
// lacks them: once resolved, each is the link the default records made
// already and goes, taking those default links with it. The converted base
// is checked as an opened one is: its default links made again, it reads
// back with the records it was saved with.
TEST_F(ConversionAncienne, AConvertedBaseIsCheckedAsAnOpenedOneIs) {
  ConvertirEtRelire("Liens", Fichier(&AvecLiensDesQuinzaines, "v12-genre-etablissement.zem"), [] {
    for (const char* cle :
         {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"})
      EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::AllerALaRelation(
          WinAlternance::NumeroAlternanceDeCle(cle), WinPeriode::NumeroPeriodeAnneeComplete(), 0))
          << cle;
  });
}

// The distribution services of the version 9 file name their parents by
// their places in their section: a child whose parent the file does not
// hold (place 7) takes no other service for it, whatever service has that
// number, and heads its own family, as when its link goes; the report tells
// the link lost, and the converted base reads back whole.
TEST_F(ConversionAncienne, AServiceWhoseParentTheFileLacksHeadsItsOwnFamily) {
  const std::vector<std::string> textes =
      ConvertirEtRelire("Services", Fichier(&AvecServicesSansParent), [] {
        const auto numero = [](std::uint32_t place) {
          return UniteTable::CopieDans(WinServiceRepartition::NomTable, place, 0);
        };
        const auto pere = [](std::uint32_t service) {
          TServiceRepartition s{};
          EXPECT_TRUE(WinServiceRepartition::Unite().CopierArticle(service, &s)) << service;
          return std::pair{s.EstPere, s.ServicePere};
        };
        ASSERT_NE(numero(3), 0u);
        EXPECT_EQ(pere(numero(1)), std::pair(true, numero(1)));
        EXPECT_EQ(pere(numero(2)), std::pair(false, numero(1)));
        EXPECT_EQ(pere(numero(3)), std::pair(true, numero(3)));
      });
  EXPECT_EQ(textes,
            std::vector<std::string>{RapportDeConversion({{"RELATIONSERVICESREPARTITION", 1}})});
}

// The class of the version 9 file names no principal teacher: the default
// teacher, which the conversion makes once every section is read, is its
// principal teacher, and the converted base reads back whole.
TEST_F(ConversionAncienne, AClassWithoutPrincipalTeacherHasTheDefaultOne) {
  const auto sansPrincipal = [](std::vector<std::uint8_t> f) {
    return AvecClasse(std::move(f), 0);
  };
  ConvertirEtRelire("Classe", Fichier(sansPrincipal), [] {
    ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
    const TClasse c = *WinClasse::Unite().Tampon();
    const std::uint32_t defaut = WinProfesseur::Unite().NumeroParDefaut();
    EXPECT_NE(defaut, 0u);
    EXPECT_EQ(c.ProfPrincipal, defaut);
    EXPECT_EQ(c.ProfPrincipal2, defaut);
  });
}

// Links of periods and calendars read without an alternation: those of the
// section of periods and calendars of a file that holds no default
// alternation, the links of alternation 0. Each becomes a link of the
// default alternation once the conversion has made it, one that the
// default alternation has already goes (told in the report), and the
// converted base reads back whole.
TEST_F(ConversionAncienne, LinksWithoutAlternationAreThoseOfTheDefaultOne) {
  namespace L = WinRelationAlternancePeriodeCalendrier;
  for (const bool alternanceParDefaut : {false, true}) {
    SCOPED_TRACE(alternanceParDefaut);
    const auto avecLiens = [alternanceParDefaut](std::vector<std::uint8_t> f) {
      return AvecLiensSansAlternance(std::move(f), alternanceParDefaut);
    };
    const auto verifier = [alternanceParDefaut] {
      for (const char* periode : {"P1", "P2"}) {
        std::uint32_t numero = 0;
        WinPeriode::Unite().Parcourir(0, [&] {
          if (WinPeriode::Unite().Tampon()->Libelle.vue() != periode) return false;
          numero = WinPeriode::Unite().NumeroCourant();
          return true;
        });
        ASSERT_NE(numero, 0u) << periode;
        const bool lie = std::string_view(periode) == "P1" || !alternanceParDefaut;
        EXPECT_EQ(L::AllerALaRelation(WinAlternance::NumeroAlternanceParDefaut(), numero, 0), lie)
            << periode;
      }
      EXPECT_FALSE(L::ParcourirRelationsDAlternance(0, [] { return true; }));
    };
    const std::vector<std::string> textes = ConvertirEtRelire(
        alternanceParDefaut ? "EnDouble" : "SansAlternance", Fichier(avecLiens), verifier);
    EXPECT_EQ(textes, alternanceParDefaut
                          ? std::vector<std::string>{RapportDeConversion({{L::NomTable, 1}})}
                          : std::vector<std::string>{});
  }
}

// Forecast services of old files read into the school of the tests: the
// subject "HG" of place 1, the classes of the old resources (place 3 is
// 6A, none other).
class ServicesPrevisionnelsAnciens : public SurEcoleDeTest {
 protected:
  void Lire(const TypeVersion& version, const std::vector<OctetsArticle>& articles) {
    ASSERT_TRUE(WinMatiere::CreerMatiere("HG", "Histoire"));
    WinTranslation::Creer();
    WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1,
                                            WinMatiere::Unite().NumeroCourant());
    const auto classes = WinClasse::Services.ClasseDeRessourceAncienne;
    WinClasse::Services.ClasseDeRessourceAncienne = [this](std::uint32_t rang) {
      return rang == 3 ? e_.c6A : 0u;
    };
    LireAncienFormat(Fichier("Services.old"), version, articles,
                     &WinServicePrevisionnel::LireServicesPrevisionnelsAncienFormat);
    WinClasse::Services.ClasseDeRessourceAncienne = classes;
  }
  void TearDown() override {
    WinTranslation::Liberer();
    SurEcoleDeTest::TearDown();
  }
};

// A file before version 10: the first service refused (no class), two
// fathers, a son of the first father, a son of a father the file lacks
// (place 9). Once every section is read, a father names itself (its
// number, no place: the second is no son of the first), a son its father's
// copy, and the son whose father the file lacks keeps none rather than take
// the service of that number; the conversion's report tells the link lost.
TEST_F(ServicesPrevisionnelsAnciens, AServiceTakesNoOtherServiceForItsFather) {
  namespace SP = WinServicePrevisionnel;
  std::vector<OctetsArticle> articles;
  for (const auto& [pere, placePere, placeClasse] :
       {std::tuple{true, 1u, 0u}, {true, 2u, 3u}, {true, 3u, 3u}, {false, 2u, 3u}, {false, 9u, 3u}})
    articles.push_back(OctetsArticle(SP::TailleAvant12)
                           .Octet(0, pere ? 1 : 0)
                           .Entier(16, placePere)
                           .Entier(28, placeClasse)
                           .Entier(32, 1)
                           .Entier(44, 60));
  Lire(V(9), articles);
  NetBase::Courante()->OublierPertesLecture();
  SP::TerminerLectureServicesPrevisionnelsAncienFormat();

  const auto numero = [](std::uint32_t place) {
    return UniteTable::CopieDans(SP::NomTable, place, 0);
  };
  ASSERT_EQ(numero(1), 0u);
  for (std::uint32_t place = 2; place <= 5; ++place) ASSERT_NE(numero(place), 0u) << place;
  const auto pereDe = [&](std::uint32_t place) {
    TServicePrevisionnel s{};
    EXPECT_TRUE(SP::Unite().CopierArticle(numero(place), &s)) << place;
    return s.NumeroServicePere;
  };
  EXPECT_EQ(pereDe(2), numero(2));
  EXPECT_EQ(pereDe(3), numero(3));
  EXPECT_EQ(pereDe(4), numero(2));
  EXPECT_EQ(pereDe(5), numero(5));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  WinRelationServicesPrevisionnels::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationServicesPrevisionnels::Unite().Tampon();
    liens.emplace_back(r.NumeroServicePere, r.NumeroServiceFils);
    return false;
  });
  EXPECT_EQ(liens, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{numero(2), numero(4)}}));
  const auto& pertes = NetBase::Courante()->PertesLecture();
  ASSERT_EQ(pertes.size(), 1u);
  EXPECT_EQ(pertes[0].Table, WinRelationServicesPrevisionnels::NomTable);
  EXPECT_EQ(pertes[0].Supprimes, 1u);
}

// The formation each service of a file before 8.5 names is kept with the
// base being read until the formations are read: a read that stops before
// leaves nothing of it to the next base, whose services are tied to their
// own formations only (here none). Each base: a service of 6A in "HG"
// naming the formation of that place.
TEST_F(ServicesPrevisionnelsAnciens, TheFormationsNamedByServicesReadStayWithTheirBase) {
  namespace SP = WinServicePrevisionnel;
  const auto service = [](std::uint32_t formation) {
    return std::vector<OctetsArticle>{OctetsArticle(SP::TailleAvant8_5)
                                          .Octet(0, 1)
                                          .Entier(20, 3)
                                          .Entier(24, formation)
                                          .Entier(28, 1)
                                          .Entier(40, 60)};
  };
  Lire(V(8), service(1));
  ASSERT_EQ(SP::NombreDeServicesPrevisionnels(), 1u);
  WinTranslation::Liberer();
  bases_.Liberer(0);
  bases_.Nouvelle();
  ASSERT_TRUE(e_.Construire());
  Lire(V(8), service(0));
  ASSERT_EQ(SP::NombreDeServicesPrevisionnels(), 1u);
  ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "6EME", "6EME", false));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, WinMatiere::Unite().NumeroCourant(),
                                                             mef, false));
  WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 1, mef);
  SP::LierServicesLusAuxFormations();
  EXPECT_EQ(WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF(), 0u);
}

}  // namespace
}  // namespace zem::tests
