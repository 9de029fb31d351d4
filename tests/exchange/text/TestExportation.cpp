// The exports to other school software: the driver's checks, period and
// destinations; the six files of the service breakdown byte for byte
// against records written from their layouts; the Charlemagne text base
// line by line; the marks product's statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "exchange/BaseImport.h"
#include "exchange/text/EcritureVS589.h"
#include "exchange/text/ExportCharlemagne.h"
#include "exchange/text/WinExportation.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinEffectif.h"
#include "framework/FIO.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "framework/Traduction.h"
#include "framework/DateHeure.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests::exportation {
namespace {

namespace fs = std::filesystem;
namespace R = WinRelationCoursRessource;
using Octets = std::vector<std::uint8_t>;

// Copies a whole record into the unit's buffer, inserts it and returns the number the unit gave
// it. That number, not the Ident set by the test, is what links between records use.
template <class U, class Rec>
std::uint32_t Inserer(U& unite, const Rec& r) {
  *unite.Tampon() = r;
  // A refused insertion marks the test as failed, but the function goes on, as gtest's ASSERT
  // cannot be used where a value is returned.
  EXPECT_TRUE(Xi::Inserer(unite.Handle()));
  return unite.NumeroCourant();
}

// A file that cannot be opened gives an empty vector, the same as an empty file; where emptiness
// is expected, the tests ask for the file's size instead.
Octets Contenu(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(f), {});
}

// Splits on CR LF. The file is opened in binary so that the line ends are read as they were
// written.
std::vector<std::string> LignesTexte(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  const std::string s(std::istreambuf_iterator<char>(f), {});
  std::vector<std::string> r;
  std::size_t debut = 0;
  // With "A\r\nB\r\n", the first end is found at 1 and the search resumes at 3, the second at 4
  // and it resumes at 6, the size of the text.
  for (std::size_t i; (i = s.find("\r\n", debut)) != std::string::npos; debut = i + 2) r.push_back(s.substr(debut, i - debut));
  // Text after the last CR LF is not returned as a line, but it leaves debut short of the size and
  // fails here.
  EXPECT_EQ(debut, s.size()) << "the last line ends with CR LF";
  return r;
}

// A fixed text field written by hand: its length, the text padded.
void Texte(Octets& o, std::size_t decalage, std::size_t n, const std::string& t) {
  // The length byte is the field's width, not the text's, so a field takes n + 1 bytes. "6A" in a
  // field of 7 gives the byte 7, the two letters and five spaces; a longer text is cut at n.
  o[decalage] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < n; ++i) o[decalage + 1 + i] = static_cast<std::uint8_t>(i < t.size() ? t[i] : ' ');
}
// Low byte first: 300 is written 0x2C then 0x01.
void Entier16(Octets& o, std::size_t decalage, int v) {
  o[decalage] = static_cast<std::uint8_t>(v & 0xFF);
  o[decalage + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A teacher's record of the service breakdown as its layout reads: every
// slot free, then the slots given.
struct EnregistrementPERS {
  // 2777 bytes are two lines of 1380 and the name's field of 17, a length byte and 16 characters.
  Octets o = Octets(2777, 0);
  explicit EnregistrementPERS(const std::string& nom) {
    // A free slot is given an empty room, not nullopt, so its room field has a length byte of 7
    // and seven spaces. An occupied slot without a room has eight zero bytes instead.
    for (int ligne = 0; ligne < 2; ++ligne)
      for (int j = 1; j <= 60; ++j) Creneau(ligne, j, "", "", ' ', std::string());
    Texte(o, 2760, 16, nom);
  }
  // Line 0 or 1, slot 1 to 60; a room only when given, else zero bytes.
  void Creneau(int ligne, int j, const std::string& division, const std::string& matiere, char code,
               std::optional<std::string> salle) {
    const std::size_t l = 1380 * static_cast<std::size_t>(ligne), k = static_cast<std::size_t>(j - 1);
    Texte(o, l + 8 * k, 7, division);
    Texte(o, l + 480 + 5 * k, 4, matiere);
    Texte(o, l + 780 + 2 * k, 1, std::string(1, code));
    // The constructor has already put spaces in the room field, so it is cleared before a room is
    // written or left out.
    for (std::size_t i = 0; i < 8; ++i) o[l + 900 + 8 * k + i] = 0;
    if (salle) Texte(o, l + 900 + 8 * k, 7, *salle);
  }
};

// Gives the tests a new base with a known grid and short helpers that insert one record and return
// its number. Its members are public because lambdas in the tests reach them through an
// Exportation reference, which protected access would refuse from a derived test class.
class Exportation : public SurNouvelleBase {
 public:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    // Sixteen places a day, two an hour, Monday to Friday: 80 places a week, with Tuesday starting
    // at place 16 and Wednesday at place 32.
    Grille(16, 2, 8, {1, 1, 1, 1, 1, 0, 0});
    // The base's file name is the source of the LYCEE.TXT proposed for Charlemagne.
    NetBases::FichierCourant = dossier_.fichier("LYCEE.ZEM");
    WinExportation::Services = {};
  }
  void TearDown() override {
    // The services are shared by the program and tests put lambdas there that refer to their own
    // locals, so they are cleared before the next test.
    WinExportation::Services = {};
    NetBases::FichierCourant.clear();
    SurNouvelleBase::TearDown();
  }
  // Derives the number of worked days and the places of the week from the flags. The caller has to
  // keep heures equal to placesParJour divided by placesParHeure, as nothing here computes it.
  void Grille(int placesParJour, int placesParHeure, int heures, std::array<std::uint8_t, 7> jours) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.PlacesParJour = placesParJour;
    b.PlacesParHeure = placesParHeure;
    b.HeuresParJour = heures;
    int n = 0;
    for (int i = 0; i < 7; ++i) {
      b.JoursOuvres[i] = jours[static_cast<std::size_t>(i)];
      n += jours[static_cast<std::size_t>(i)] != 0;
    }
    b.JoursParSemaine = n;
    b.PlacesParSemaine = placesParJour * n;
  }
  std::uint32_t Matiere(std::uint32_t ident, const char* code, const char* libelle) {
    TMatiere m{};
    m.Ident = ident;
    m.Code = code;
    m.Libelle = libelle;
    return Inserer(WinMatiere::Unite(), m);
  }
  std::uint32_t Classe(std::uint32_t ident, const char* nom, std::uint32_t niveau, int effectif) {
    TClasse c{};
    c.Ident = ident;
    c.Nom = nom;
    c.Niveau = niveau;
    c.Effectif = effectif;
    return Inserer(WinClasse::Unite(), c);
  }
  // More than one occurrence makes the record stand for several persons, which the service
  // breakdown treats apart.
  std::uint32_t Professeur(std::uint32_t ident, const char* nom, int occurrences = 1, std::uint32_t civilite = 0,
                           const char* prenom = "") {
    TProfesseur p{};
    p.Ident = ident;
    p.Nom = nom;
    p.Prenom = prenom;
    p.NombreDOccurences = occurrences;
    p.Civilite = civilite;
    return Inserer(WinProfesseur::Unite(), p);
  }
  std::uint32_t Salle(std::uint32_t ident, const char* nom) {
    TSalle s{};
    s.Ident = ident;
    s.Nom = nom;
    s.NombreDOccurences = 1;
    return Inserer(WinSalle::Unite(), s);
  }
  // Components are given as a kind and a record number: 2 goes with a class and 3 with a part of a
  // class.
  std::uint32_t Groupe(std::uint32_t ident, const char* nom, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& composantes) {
    TGroupe g{};
    g.Ident = ident;
    g.Nom = nom;
    const std::uint32_t n = Inserer(WinGroupe::Unite(), g);
    // The links' Idents follow from the group's: group 41 with three components gets 4101, 4102
    // and 4103.
    std::uint32_t i = ident * 100;
    for (const auto& c : composantes) {
      TRelationGroupeComposante r{};
      r.Ident = ++i;
      r.Groupe = n;
      r.GenreComposante = c.first;
      r.Composante = c.second;
      Inserer(WinRelationGroupeComposante::Unite(), r);
    }
    return n;
  }
  // Creates a teaching course, placed and running all year. Place and length are counted in places
  // of the grid, the place from the start of the week; other states are set by the tests
  // afterwards.
  std::uint32_t Cours(std::uint32_t ident, std::uint32_t matiere, std::int32_t place, std::int32_t duree,
                      std::uint8_t semaine = WinFrequence::SemaineAB) {
    TCours c{};
    c.Ident = ident;
    c.StatutCours = WinCours::Enseignement;
    c.DansDomaine = true;
    c.Place = place;
    c.Duree = duree;
    c.Etat = WinCours::Pose;
    c.Periode = semaine;
    c.Matiere = matiere;
    c.DomaineCours = WinDomaine::AnneeComplete;
    c.DomainePotentiel = WinDomaine::AnneeComplete;
    return Inserer(WinCours::Unite(), c);
  }
  // Links a resource to a course for the given weeks, the whole year unless told otherwise.
  std::uint32_t Lien(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                     TypeDomaineHebdomadaire semaines = WinDomaine::AnneeComplete, std::uint32_t matiere = 0) {
    TRelationCoursRessource r{};
    // The counter gives each link of a test its own Ident, and starts high enough to stay apart
    // from the small ones the tests choose.
    r.Ident = ++liens_;
    r.Cours = cours;
    r.GenreRessource = genre;
    r.Ressource = ressource;
    r.DomaineRelation = semaines;
    r.Matiere = matiere;
    return Inserer(R::Unite(), r);
  }
  // Ends with a slash, so that a file name or a subfolder can be appended directly.
  std::string Dossier() const { return dossier_.chemin().string() + "/"; }
  std::uint32_t liens_ = 90000;
};

// ---- The service breakdown's files.

TEST_F(Exportation, LesSixFichiersDUnePetiteBaseSontCeuxDeLeursDispositions) {
  // FRAN1 and FRAN2 share their first four letters, which is what the subject file's keys are made
  // of.
  const std::uint32_t fran1 = Matiere(11, "FRAN1", "FRANCAIS 1");
  Matiere(12, "FRAN2", "FRANCAIS 2");
  const std::uint32_t maths = Matiere(13, "MATH", "MATHS");
  const std::uint32_t c6a = Classe(21, "6A", 12, 25);  // the 12th level: written 0
  const std::uint32_t c5b = Classe(22, "5B", 3, 28);
  TPartieDeClasse p{};
  p.Ident = 31;
  p.Nom = "6A1";
  p.Classe = c6a;
  const std::uint32_t partie = Inserer(WinPartieDeClasse::Unite(), p);
  // The components mix the two kinds, to show that the classes come out first, by record number,
  // and the part after them.
  Groupe(41, "G65", {{2, c6a}, {2, c5b}, {3, partie}});
  const std::uint32_t s1 = Salle(51, "S101");
  const std::uint32_t dupont = Professeur(61, "DUPONT");
  Professeur(62, "MARTIN");             // no course: 120 blank slots
  Professeur(63, "EQUIPE", 2);          // stands for several persons: no record
  // 90 minutes from the middle of Monday's third hour, two classes.
  const std::uint32_t k1 = Cours(71, fran1, 5, 3);
  // Place 5 for three places covers 5, 6 and 7. At two places an hour that is the second half of
  // the third hour and the whole of the fourth.
  Lien(k1, R::Professeur, dupont);
  // 5B is linked before 6A although its record number is higher, so the order of the links cannot
  // explain the class that is written.
  Lien(k1, R::Classe, c5b);
  Lien(k1, R::Classe, c6a);
  // Week A and week B at Tuesday's first hour; a class and a room, a room alone.
  const std::uint32_t k2 = Cours(72, maths, 16, 2, WinFrequence::SemaineA);
  // Place 16 is the ninth hour of the week, 16 / 2 + 1, hence slot 9.
  Lien(k2, R::Professeur, dupont);
  Lien(k2, R::Classe, c6a);
  Lien(k2, R::Salle, s1);
  const std::uint32_t k3 = Cours(73, maths, 16, 2, WinFrequence::SemaineB);
  Lien(k3, R::Professeur, dupont);
  Lien(k3, R::Salle, s1);
  // A child course two places after its parent, at Wednesday's first hour.
  const std::uint32_t pere = Cours(74, maths, 32, 4);
  // The helper has no argument for parents, so the course is made current again, changed in the
  // buffer and written back.
  WinCours::Unite().AllerA(pere);
  WinCours::Unite().Tampon()->Parente = WinCours::CoursPereDeFils;
  Xi::Modifier(WinCours::Unite().Handle());
  Lien(pere, R::Professeur, dupont);
  // A child's place is counted from its parent's: 2 after 32 is place 34, the eighteenth hour of
  // the week.
  const std::uint32_t fils = Cours(75, maths, 2, 2);
  WinCours::Unite().AllerA(fils);
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  WinCours::Unite().Tampon()->CoursPere = pere;
  Xi::Modifier(WinCours::Unite().Handle());
  Lien(fils, R::Professeur, dupont);
  Lien(fils, R::PartieDeClasse, partie);

  const FicExportation::TResultatVS589 r = FicExportation::EcrireFichiersVS589(Dossier());
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;

  Octets disci;
  for (auto [code, libelle, cles] :
       {std::tuple{"FRAN1", "FRANCAIS 1", std::vector<std::string>{"FRAN", "FRAN"}},
        std::tuple{"MATH", "MATHS", std::vector<std::string>{"MATH"}}}) {
    // 107 bytes: the code in 6, the label in 31, then fourteen keys of 5.
    Octets e(107, 0);
    Texte(e, 0, 5, code);
    Texte(e, 6, 30, libelle);
    // FRAN1's record has the key FRAN twice, for itself and for FRAN2, which gets no record of its
    // own; the unused keys are blank fields, not zero bytes.
    for (std::size_t i = 0; i < 14; ++i) Texte(e, 37 + 5 * i, 4, i < cles.size() ? cles[i] : "");
    disci.insert(disci.end(), e.begin(), e.end());
  }
  EXPECT_EQ(Contenu(dossier_.fichier("DISCI.TEV")), disci);

  Octets classes;
  // 5B comes before 6A although it was inserted after it: the order is by name.
  for (auto [nom, niveau, effectif] : {std::tuple{"5B", 3, 28}, std::tuple{"6A", 0, 25}}) {
    // 12 bytes: the name in 8, then the level and the size in 2 each.
    Octets e(12, 0);
    Texte(e, 0, 7, nom);
    Entier16(e, 8, niveau);
    Entier16(e, 10, effectif);
    classes.insert(classes.end(), e.begin(), e.end());
  }
  EXPECT_EQ(Contenu(dossier_.fichier("CLASSE.TEV")), classes);

  // 20 bytes: the part's name in 8, a zero, the size in 2 and the name of its class in 8.
  Octets pclasse(20, 0);
  Texte(pclasse, 0, 7, "6A1");
  Entier16(pclasse, 8, 0);
  // The expected size is asked of the model, as the test gives the part no size itself.
  Entier16(pclasse, 10, static_cast<int>(WinEffectif::EffectifRessource(TGenreRessource::PartieDeClasse, partie)));
  Texte(pclasse, 12, 7, "6A");
  EXPECT_EQ(Contenu(dossier_.fichier("PCLASSE.TEV")), pclasse);

  // 88 bytes: the group's name and ten component names, 8 bytes each, the unused ones blank.
  Octets groupe(88, 0);
  Texte(groupe, 0, 7, "G65");
  const std::vector<std::string> composantes = {"6A", "5B", "6A1"};  // classes by number, then parts
  for (std::size_t i = 0; i < 10; ++i) Texte(groupe, 8 + 8 * i, 7, i < composantes.size() ? composantes[i] : "");
  EXPECT_EQ(Contenu(dossier_.fichier("GROUPE.TEV")), groupe);

  Octets salle(8, 0);
  Texte(salle, 0, 7, "S101");
  EXPECT_EQ(Contenu(dossier_.fichier("SALLE.TEV")), salle);

  EnregistrementPERS d("DUPONT");
  // F marks an hour of which the second half alone is taken; the fully taken hour after it has a
  // blank code.
  d.Creneau(0, 3, "6A", "FRAN", 'F', std::nullopt);  // the lower record number of the two classes
  d.Creneau(0, 4, "6A", "FRAN", ' ', std::nullopt);
  d.Creneau(0, 9, "6A", "MATH", 'P', std::nullopt);  // a class and a room: no room
  // Week B goes on the second line with code I, while week A is on the first with P. The room is
  // written here because this course has no class.
  d.Creneau(1, 9, "", "MATH", 'I', "S101");
  // The parent covers the seventeenth and eighteenth hours, yet slot 17 stays free: the child
  // alone is written.
  d.Creneau(0, 18, "6A1", "MATH", ' ', std::nullopt);  // the child at its hour of the week
  EnregistrementPERS m("MARTIN");
  Octets pers = d.o;
  pers.insert(pers.end(), m.o.begin(), m.o.end());
  const Octets ecrit = Contenu(dossier_.fichier("PERS.TEV"));
  // The sizes are compared first so that the loop cannot read past either vector.
  ASSERT_EQ(ecrit.size(), pers.size());
  // Stops at the first difference and gives its offset; from 2777 on, the byte belongs to MARTIN's
  // record.
  for (std::size_t i = 0; i < pers.size(); ++i) ASSERT_EQ(ecrit[i], pers[i]) << "byte " << i;
}

TEST_F(Exportation, UneBaseSansRessourcesDonneCinqFichiersVidesEtLeFichierPrecedentDevientBAK) {
  const std::uint32_t dupont = Professeur(61, "DUPONT");
  ASSERT_TRUE(FicExportation::EcrireFichiersVS589(Dossier()).Reussi);
  for (const char* f : {"DISCI.TEV", "CLASSE.TEV", "PCLASSE.TEV", "GROUPE.TEV", "SALLE.TEV"})
    EXPECT_EQ(fs::file_size(dossier_.fichier(f)), 0u) << f;
  // Read before the teacher is renamed, as the runs below replace the file.
  const Octets premier = Contenu(dossier_.fichier("PERS.TEV"));
  EXPECT_EQ(premier.size(), 2777u);
  WinProfesseur::Unite().AllerA(dupont);
  WinProfesseur::Unite().Tampon()->Nom = "DURAND";
  Xi::Modifier(WinProfesseur::Unite().Handle());
  // The first of these runs moves DUPONT's file to BAK and writes DURAND's; the second moves
  // DURAND's over it. BAK and TEV are then alike, and both differ from the first file.
  ASSERT_TRUE(FicExportation::EcrireFichiersVS589(Dossier()).Reussi);
  ASSERT_TRUE(FicExportation::EcrireFichiersVS589(Dossier()).Reussi);
  // The first run's file is lost, the second's kept.
  EXPECT_EQ(Contenu(dossier_.fichier("PERS.BAK")), Contenu(dossier_.fichier("PERS.TEV")));
  EXPECT_NE(Contenu(dossier_.fichier("PERS.TEV")), premier);
}

TEST_F(Exportation, LesHeuresAuDelaDeLaSoixantiemeSontLaisseesDeCote) {
  // Six days of twelve hours, one place an hour: 72 hours.
  Grille(12, 1, 12, {1, 1, 1, 1, 1, 1, 0});
  const std::uint32_t m = Matiere(11, "MATH", "MATHS");
  const std::uint32_t p = Professeur(61, "DUPONT");
  // Place 59 with one place an hour is hour 60, the last slot of a line, so the course's other two
  // hours have nowhere to go.
  Lien(Cours(71, m, 59, 3), R::Professeur, p);  // hours 60 to 62
  Lien(Cours(72, m, 64, 1), R::Professeur, p);  // hour 65
  // Builds one teacher's record in memory, without writing a file.
  const Octets e = FicExportation::ConstruireEnregistrementPERS(p);
  EnregistrementPERS attendu("DUPONT");
  attendu.Creneau(0, 60, "", "MATH", ' ', std::nullopt);
  ASSERT_EQ(e.size(), attendu.o.size());
  EXPECT_EQ(e, attendu.o);
}

TEST_F(Exportation, UnDossierImpossibleArreteLExportEnNommantLeFichier) {
  const FicExportation::TResultatVS589 r = FicExportation::EcrireFichiersVS589(Dossier() + "absent/");
  EXPECT_FALSE(r.Reussi);
  // DISCI.TEV is the one named, as the run stops at the first file it cannot write.
  EXPECT_EQ(r.Fichier, "DISCI.TEV");
  EXPECT_FALSE(r.Raison.empty());
}

// ---- The driver.

TEST_F(Exportation, LaVerificationDeLaBaseSelonLaCible) {
  // One base and one target: the grid and the national data it is given, then the answer expected
  // of Verifier.
  struct Cas {
    std::uint8_t genre;
    int placesParJour, placesParHeure;
    bool donneesGEP;
    std::uint8_t formatGEP;  // of the GEP folder the base was built from
    bool accepte;
    const char* message;  // the key of the last message, or none
  };
  // A third of an hour per place is refused for VS589 and GEP and accepted for the other three.
  // For GEP and PROSEC the data must be there with a format of 5 or 7; 0, 4 and 6 are refused. A
  // day of 13 hours, 26 / 2, brings GEP a message but not a refusal.
  const Cas cas[] = {
      {WinExportation::GenreGEP, 26, 2, true, 7, true, "WinExportationAttentionCoursPlaces"},
      {WinExportation::GenreGEP, 24, 2, true, 5, true, nullptr},
      {WinExportation::GenrePROSEC, 24, 2, true, 5, true, nullptr},
      {WinExportation::GenreVS589, 26, 2, false, 0, true, nullptr},
      {WinExportation::GenreVS589, 24, 3, false, 0, false, "WinExportationGepConvertir30Ou1H"},
      {WinExportation::GenreGEP, 24, 3, true, 7, false, "WinExportationGepConvertir30Ou1H"},
      {WinExportation::GenrePROSEC, 24, 3, true, 7, true, nullptr},
      {WinExportation::GenreTamrel, 24, 3, false, 0, true, nullptr},
      {WinExportation::GenreCharlemagne, 24, 3, false, 0, true, nullptr},
      {WinExportation::GenreGEP, 24, 2, false, 7, false, "WinExportationGEPDonneesNonConformes"},
      {WinExportation::GenrePROSEC, 24, 2, true, 4, false, "WinExportationGEPDonneesNonConformes"},
      {WinExportation::GenreGEP, 24, 2, true, 6, false, "WinExportationGEPDonneesNonConformes"},
      {WinExportation::GenrePROSEC, 24, 2, true, 0, false, "WinExportationGEPDonneesNonConformes"},
      // The data's refusal comes last and is the message shown.
      {WinExportation::GenreGEP, 39, 3, false, 0, false, "WinExportationGEPDonneesNonConformes"},
  };
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + " " + std::to_string(c.placesParJour) + "/" + std::to_string(c.placesParHeure));
    // The hours follow from the case: 39 places at three an hour are 13.
    Grille(c.placesParJour, c.placesParHeure, c.placesParJour / c.placesParHeure, {1, 1, 1, 1, 1, 0, 0});
    WinEtablissement::Unite().AllerA(principal);
    // A zero date stands for a base without national data; the other value just has to differ from
    // zero.
    WinEtablissement::Unite().Tampon()->DateFichiersGEP = c.donneesGEP ? 46000.0 : 0.0;
    Xi::Modifier(WinEtablissement::Unite().Handle());
    WinPreference::InfosBaseCourante().FormatGEP = c.formatGEP;
    ReponsesScriptees reponses;
    // An answer is prepared just for the cases that expect a message; the count below catches one
    // too many or one too few.
    if (c.message) reponses.Repondre(mrOk);
    TExportation e(c.genre);
    EXPECT_EQ(e.Verifier(), c.accepte);
    const auto affiches = reponses.MessagesAffiches();
    ASSERT_EQ(affiches.size(), c.message ? 1u : 0u);
    if (c.message) {
      // Compares the first 20 bytes, so values put into the text further on do not matter.
      const std::string debut = Traduction::Traduire(c.message).substr(0, 20);
      EXPECT_EQ(affiches[0].Texte.substr(0, 20), debut);
    }
  }
}

TEST_F(Exportation, LesVerificationsDuServiceSArretentALaPremiereQuiEchoue) {
  // The resources are made once and serve all the cases; the courses and links are made again for
  // each.
  const std::uint32_t m = Matiere(11, "MATH", "MATHS");
  const std::uint32_t p1 = Professeur(61, "DUPONT"), p2 = Professeur(62, "DURAND"), equipe = Professeur(63, "EQUIPE", 2);
  const std::uint32_t s1 = Salle(51, "S1"), s2 = Salle(52, "S2");
  const std::uint32_t c = Classe(21, "6A", 0, 20);
  TypeDomaineHebdomadaire premierTrimestre = TypeDomaineHebdomadaire::Intervalle(1, 13);
  struct Cas {
    // base builds the case's records; cle is the key of the message expected, or null when the
    // checks must pass.
    const char* nom;
    std::function<void(Exportation&)> base;
    const char* cle;
  };
  auto un = [m](Exportation& t, std::uint32_t prof) {
    // The Ident comes from the link counter, so two courses differ because a link was added
    // between them. Two calls in a row without a teacher would give the same one.
    const std::uint32_t k = t.Cours(t.liens_ + 5000, m, 0, 2);
    // A teacher number of 0 leaves the course without a teacher.
    if (prof) t.Lien(k, R::Professeur, prof);
    return k;
  };
  const Cas cas[] = {
      {"un cours sans professeur", [&un](Exportation& t) { un(t, 0); }, "WinExportationCoursSansProfesseur"},
      {"deux professeurs", [&un, p1, p2](Exportation& t) { t.Lien(un(t, p1), R::Professeur, p2); },
       "WinExportationCoursPlus1Professeur"},
      {"un professeur de 2 occurrences", [&un, equipe](Exportation& t) { un(t, equipe); },
       "WinExportationCoursAvecGroupeDeProfesseur"},
      {"deux salles au premier cours",
       [&un, p1, s1, s2](Exportation& t) {
         // The faulty course is followed by a correct one, so a fault found earlier must not be
         // forgotten when a later course passes.
         const std::uint32_t k = un(t, p1);
         t.Lien(k, R::Salle, s1);
         t.Lien(k, R::Salle, s2);
         un(t, p1);
       },
       "WinExportationCoursPlus1Salle"},
      {"une salle sur une partie des semaines",
       [&un, p1, s1, premierTrimestre](Exportation& t) { t.Lien(un(t, p1), R::Salle, s1, premierTrimestre); },
       "WinExportationCoursAvecGroupesDeSAlles"},
      {"une base conforme", [&un, p1, s1](Exportation& t) { t.Lien(un(t, p1), R::Salle, s1); }, nullptr},
      {"un groupe de 11 composantes",
       [c](Exportation& t) {
         // One class and ten parts make eleven components, one more than the ten a group's record
         // can hold. The group and its parts are not removed by the loop below, so this case has
         // to stay last.
         std::vector<std::pair<std::uint8_t, std::uint32_t>> v = {{2, c}};
         for (std::uint32_t i = 0; i < 10; ++i) {
           TPartieDeClasse p{};
           p.Ident = 3000 + i;
           p.Nom = ("P" + std::to_string(i)).c_str();
           p.Classe = c;
           v.push_back({3, Inserer(WinPartieDeClasse::Unite(), p)});
         }
         t.Groupe(41, "G", v);
       },
       "WinExportationGroupeAPlusDe10Composantes"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // Each case on the resources alone: its courses and groups go.
    for (std::uint32_t n : WinCours::Unite().NumerosDansLOrdre(1)) {
      // Supprimer removes the current record, hence the move before each deletion.
      WinCours::Unite().AllerA(n);
      Xi::Supprimer(WinCours::Unite().Handle());
    }
    // The links are records of their own and are emptied in a second loop, so a case starts
    // without those of the one before.
    for (std::uint32_t n : R::Unite().NumerosDansLOrdre(1)) {
      R::Unite().AllerA(n);
      Xi::Supprimer(R::Unite().Handle());
    }
    k.base(*this);
    ReponsesScriptees reponses;
    if (k.cle) reponses.Repondre(mrOk);
    TExportation e(WinExportation::GenreVS589);
    // The weeks are set by hand because the checks are called directly, without DefinirPeriode.
    e.Semaines = WinDomaine::AnneeComplete;
    EXPECT_EQ(e.VerifierVS589(), k.cle == nullptr);
    const auto affiches = reponses.MessagesAffiches();
    ASSERT_EQ(affiches.size(), k.cle ? 1u : 0u);
    if (k.cle) {
      EXPECT_EQ(affiches[0].Texte, Traduction::Traduire(k.cle));
      // The title is the same for every refusal; the text is what tells the cases apart.
      EXPECT_EQ(affiches[0].Titre, Traduction::Traduire("WinExportationExportationImpossible"));
    }
  }
}

TEST_F(Exportation, LaPeriodeDeLExportSelonLaCible) {
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  const TypeDomaineHebdomadaire trimestre = TypeDomaineHebdomadaire::Intervalle(1, 13);
  // The selection is shared by the program, and is put back at the end of the test for those that
  // follow.
  WinDomaine::SemainesSelectionnees = trimestre;
  WinDomaine::PeriodeSelectionnee = 777;
  struct Cas {
    std::uint8_t genre;
    TypeDomaineHebdomadaire semaines;
    std::uint32_t periode;
  };
  // VS589 and PROSEC take the selected weeks and period; GEP and Tamrel take the whole year
  // whatever is selected; Charlemagne ends with what it was given.
  for (const Cas& c : {Cas{WinExportation::GenreVS589, trimestre, 777}, Cas{WinExportation::GenrePROSEC, trimestre, 777},
                       Cas{WinExportation::GenreGEP, WinDomaine::AnneeComplete, annee},
                       Cas{WinExportation::GenreTamrel, WinDomaine::AnneeComplete, annee},
                       Cas{WinExportation::GenreCharlemagne, trimestre, 777}}) {
    TExportation e(c.genre);
    // Starts from weeks and a period that no case expects, so a target whose period was left
    // untouched would show.
    e.Semaines = TypeDomaineHebdomadaire::Intervalle(40, 41);
    e.Periode = 1;
    if (c.genre == WinExportation::GenreCharlemagne) e.Semaines = trimestre, e.Periode = 777;
    e.DefinirPeriode();
    EXPECT_EQ(e.Semaines, c.semaines) << int(c.genre);
    EXPECT_EQ(e.Periode, c.periode) << int(c.genre);
  }
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::PeriodeSelectionnee = 0;
}

TEST_F(Exportation, LaDestinationProposeeSelonLaCible) {
  Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
  Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
  const std::string base = Dossier();
  // This folder is created, whereas "parti" is not: the pair tells a remembered folder that still
  // exists from one that is gone.
  const std::string ailleurs = dossier_.fichier("notes") + "/";
  fs::create_directories(ailleurs);
  FIO::DefinirDossierProgramme(dossier_.fichier("programme") + "/");
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::Unite().AllerA(principal);
  WinEtablissement::Unite().Tampon()->NumeroRNE = "0330002B";
  Xi::Modifier(WinEtablissement::Unite().Handle());
  struct Cas {
    std::uint8_t genre;
    std::vector<std::pair<const char*, std::string>> session;
    std::string attendu;
  };
  // GEP looks first at the entry with the establishment's number, then at "Base GEP", then falls
  // back to the base's folder. Tamrel has its one entry, then the base's folder, and VS589 does
  // not look at Tamrel's. Charlemagne remembers a whole file and falls back to the program's
  // folder with the base's name.
  const Cas cas[] = {
      {WinExportation::GenreVS589, {{"Export Tamrel", ailleurs}}, base},
      {WinExportation::GenrePROSEC, {}, base},
      {WinExportation::GenreTamrel, {{"Export Tamrel", ailleurs}}, ailleurs},
      {WinExportation::GenreTamrel, {{"Export Tamrel", dossier_.fichier("parti") + "/"}}, base},
      {WinExportation::GenreGEP, {{"ExportBaseGEP 0330002B", ailleurs}, {"Base GEP", base + "x/"}}, ailleurs},
      {WinExportation::GenreGEP, {{"ExportBaseGEP 0330002B", ""}, {"Base GEP", ailleurs}}, ailleurs},
      {WinExportation::GenreGEP, {{"Base GEP", dossier_.fichier("parti")}}, base},
      {WinExportation::GenreCharlemagne, {{"Export Charlemagne", ailleurs + "CH.TXT"}}, ailleurs + "CH.TXT"},
      {WinExportation::GenreCharlemagne, {{"Export Charlemagne", dossier_.fichier("parti") + "/CH.TXT"}},
       dossier_.fichier("programme") + "/LYCEE.TXT"},
      {WinExportation::GenreCharlemagne, {{"Export Charlemagne", ""}}, dossier_.fichier("programme") + "/LYCEE.TXT"},
  };
  for (const Cas& c : cas) {
    // The session is shared by the cases, so the four entries are emptied before the case's own
    // are written.
    for (const char* nom : {"Export Tamrel", "ExportBaseGEP 0330002B", "Base GEP", "Export Charlemagne"})
      Registre::EcrireSession(nom, "");
    for (const auto& [nom, valeur] : c.session) Registre::EcrireSession(nom, valeur);
    TExportation e(c.genre);
    // The establishment has to be set first, since its number is part of the name of GEP's entry.
    e.DefinirEtablissement(static_cast<std::int32_t>(principal));
    EXPECT_EQ(e.DestinationParDefaut(), c.attendu) << int(c.genre);
  }
  // The program's folder and the settings file are global, and are given back before the next
  // test.
  FIO::DefinirDossierProgramme("");
  Registre::Terminer();
  Registre::DefinirFichierReglages("");
}

TEST_F(Exportation, LaDestinationVientDuDialogueOuDeLaFenetreSelonLesPeriodes) {
  std::vector<std::string> appels;
  // The three services note their calls in appels, which gives both the way chosen and the order
  // of the calls.
  WinExportation::Services.ChoisirRepertoire = [&appels](const std::string&, const std::string& titre, const std::string&) {
    appels.push_back("dossier " + titre);
    return std::optional<std::string>("/choisi/");
  };
  WinExportation::Services.ChoisirFichierAEnregistrer = [&appels](const std::string&, const std::string&,
                                                                  const std::string& ext, const std::string& titre,
                                                                  const std::string&) {
    appels.push_back("fichier " + ext + " " + titre);
    return std::optional<std::string>("/choisi/CH.TXT");
  };
  WinExportation::Services.FenetreExportation = [&appels](TExportation& e, std::uint32_t) {
    appels.push_back("fenetre " + e.Titre());
    // An empty optional is the window's way of saying it was cancelled.
    return std::optional<std::string>();
  };
  const bool uneSeule = WinPeriode::Unite().Nombre() < 2;
  // What follows holds for a base with fewer than two periods, so the test stops if the new base
  // has more.
  ASSERT_TRUE(uneSeule);
  // With one period, VS589 asks for a folder and Charlemagne for a file, while Tamrel goes through
  // the window even so.
  TExportation vs(WinExportation::GenreVS589), ch(WinExportation::GenreCharlemagne), t(WinExportation::GenreTamrel);
  EXPECT_TRUE(vs.ChoisirDestination());
  EXPECT_EQ(vs.Dossier, "/choisi/");
  EXPECT_TRUE(ch.ChoisirDestination());
  EXPECT_EQ(ch.Dossier, "/choisi/CH.TXT");
  EXPECT_FALSE(t.ChoisirDestination());  // the window cancelled
  EXPECT_EQ(t.Dossier, "");
  // A second period: the window, with its period list, for every target.
  TPeriode p{};
  p.Ident = 900;
  p.Libelle = "Trimestre 1";
  p.DomainePeriode = TypeDomaineHebdomadaire::Intervalle(1, 13);
  Inserer(WinPeriode::Unite(), p);
  // A new object is used, because the choice depends on the periods in the base when the
  // destination is asked for.
  TExportation vs2(WinExportation::GenreVS589);
  EXPECT_FALSE(vs2.ChoisirDestination());
  EXPECT_TRUE(vs2.AvecPeriodes);
  // The fourth call is VS589 again, this time through the window, since a second period has been
  // added.
  EXPECT_EQ(appels, (std::vector<std::string>{"dossier " + vs.Titre(), "fichier TXT " + ch.Titre(),
                                              "fenetre " + t.Titre(), "fenetre " + vs.Titre()}));
}

TEST_F(Exportation, LesStatutsDExportSuiventLesAnomaliesEtLesFilsSuiventLeurPere) {
  const std::uint32_t m = Matiere(11, "MATH", "MATHS");
  const std::uint32_t p = Professeur(61, "DUPONT");
  const std::uint32_t c = Classe(21, "6A", 0, 20);
  // Placed with a teacher and a class: kept as it is.
  const std::uint32_t bon = Cours(71, m, 0, 2);
  Lien(bon, R::Professeur, p);
  Lien(bon, R::Classe, c);
  // Unplaced, status 0, with its resources: status 3.
  const std::uint32_t nonPlace = Cours(72, m, WinCours::PlaceNonPlace(), 2);
  // The helper creates a placed course, so the state is changed afterwards.
  WinCours::Unite().AllerA(nonPlace);
  WinCours::Unite().Tampon()->Etat = WinCours::NonPlace;
  Xi::Modifier(WinCours::Unite().Handle());
  Lien(nonPlace, R::Professeur, p);
  Lien(nonPlace, R::Classe, c);
  // No teacher: status 2.
  const std::uint32_t sansProf = Cours(73, m, 4, 2);
  Lien(sansProf, R::Classe, c);
  // Left out already: left alone.
  const std::uint32_t exclu = Cours(74, m, 6, 2);
  // This course has no resource at all and already has status 2, which the preparation must not
  // change.
  WinCours::Unite().AllerA(exclu);
  WinCours::Unite().Tampon()->StatutExportTamrel = 2;
  Xi::Modifier(WinCours::Unite().Handle());

  // A parent without teacher, and its child: both left out.
  auto famille = [this, m](std::uint32_t ident) {
    const std::uint32_t pere = Cours(ident, m, 8, 2);
    WinCours::Unite().AllerA(pere);
    WinCours::Unite().Tampon()->Parente = WinCours::CoursPereDeFils;
    Xi::Modifier(WinCours::Unite().Handle());
    // The child takes the next Ident after its parent's and a place of 0, which is counted from
    // the parent's.
    const std::uint32_t fils = Cours(ident + 1, m, 0, 2);
    WinCours::Unite().AllerA(fils);
    WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
    WinCours::Unite().Tampon()->CoursPere = pere;
    Xi::Modifier(WinCours::Unite().Handle());
    return std::pair{pere, fils};
  };
  const auto [pere, fils] = famille(80);
  // The parent gets a class but no teacher, and the child gets no link, so the parent's fault
  // decides for both.
  Lien(pere, R::Classe, c);

  WinExportation::PreparerStatutsExportTamrel();
  // Reads the stored record by its number, so the current course does not matter.
  auto statut = [](std::uint32_t n) { return WinCours::Unite().Vue()[n].StatutExportTamrel; };
  EXPECT_EQ(statut(pere), 2);
  EXPECT_EQ(statut(fils), 2) << "the child follows its parent";
  EXPECT_EQ(statut(bon), 0);
  EXPECT_EQ(statut(nonPlace), 3);
  EXPECT_EQ(statut(sansProf), 2);
  EXPECT_EQ(statut(exclu), 2);
}

// ---- Charlemagne.

class Charlemagne : public Exportation {
 protected:
  void SetUp() override {
    Exportation::SetUp();
    auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    // Seventeen labels for the sixteen places of a day, the last left empty.
    d.Horaires1.assign(17, THorairePlace{});
    // Place p starts at 8 + p / 2 hours, and thirty minutes later when p is odd: place 3 is half
    // past nine. Three labels are then replaced by forms the export has to cope with.
    for (int p = 0; p < 16; ++p) d.Horaires1[static_cast<std::size_t>(p)].Heure = Horaires::FormaterHeure(8 + p / 2, p % 2 ? 30 : 0, '0');
    d.Horaires1[1].Heure = "08h30";
    d.Horaires1[3].Heure = "9h30";  // a one-digit hour
    d.Horaires1[5].Heure = "";      // no label
  }
};

TEST_F(Charlemagne, LeFichierDUnePetiteBaseSectionParSection) {
  // The base's own civilities, found by their label.
  auto civilite = [](std::uint32_t, const char* cle) {
    // Goes through the civilities the base already has and returns the first whose label is the
    // translated one; when none matches, the test is marked as failed and 0 returned.
    for (std::uint32_t n : WinCivilite::Unite().NumerosDansLOrdre(1))
      if (WinCivilite::Unite().Vue()[n].Libelle.vue() == Traduction::Traduire(cle)) return n;
    ADD_FAILURE() << cle;
    return 0u;
  };
  const std::uint32_t mme = civilite(81, "WinCivilite/DefautMme");
  const std::uint32_t m = civilite(82, "WinCivilite/DefautM");
  const std::uint32_t maths = Matiere(11, "MATH", "MATHS");
  const std::uint32_t fran = Matiere(12, "FRAN", "FRANCAIS");
  // Absent from the MATIERE section, which counts two: the subjects of the exported courses.
  Matiere(13, "HIST", "HISTOIRE");  // no course
  // Written in lower case here and expected in capitals in the file.
  const std::uint32_t p1 = Professeur(61, "dupont", 1, mme, "Anne");
  const std::uint32_t p2 = Professeur(62, "Martin", 1, m, "Paul");
  // Without a course, this teacher is missing from the PROFESSEUR section.
  Professeur(63, "Sans\tcours", 1, 0, "X");
  const std::uint32_t c6a = Classe(21, "6A", 0, 20), c6b = Classe(22, "6B", 0, 20);
  const std::uint32_t g = Groupe(41, "G6", {{2, c6a}, {2, c6b}});
  // The tab separates the file's columns, so the one in the name has to come out as a space.
  const std::uint32_t s = Salle(51, "Salle\t1");
  // The group of two classes at 08h30 for 3 places, week A.
  const std::uint32_t k1 = Cours(71, maths, 1, 3, WinFrequence::SemaineA);
  // Place 1 is labelled 08h30 and three places of thirty minutes last 90, which gives 0830 to
  // 1000.
  Lien(k1, R::Professeur, p1);
  Lien(k1, R::Groupe, g);
  Lien(k1, R::Salle, s);
  // A class at "9h30" on Tuesday, and one at a place without label.
  const std::uint32_t k2 = Cours(72, fran, 16 + 3, 2);
  // Place 19 is the fourth of Tuesday, labelled "9h30" with one digit; two places give 0930 to
  // 1030.
  Lien(k2, R::Professeur, p2, WinDomaine::AnneeComplete, fran);
  Lien(k2, R::Classe, c6b);
  const std::uint32_t k3 = Cours(73, fran, 5, 2);
  // Place 5 has an empty label, so both hours are left empty while the line is still written.
  Lien(k3, R::Professeur, p2);
  Lien(k3, R::Classe, c6a);
  // Not placed: not exported.
  const std::uint32_t k4 = Cours(74, maths, 7, 2);
  WinCours::Unite().AllerA(k4);
  WinCours::Unite().Tampon()->Etat = WinCours::NonPlace;
  Xi::Modifier(WinCours::Unite().Handle());
  // This teacher has just an unplaced course and so does not appear among the teachers either.
  Lien(k4, R::Professeur, Professeur(64, "ZORRO"));
  TJourFerie f{};
  f.Ident = 91;
  f.DateDebut = EncodeDate(2026, 11, 11);
  f.DateFin = EncodeDate(2026, 11, 11);
  Inserer(WinJourFerie::Unite(), f);
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::Unite().AllerA(principal);
  WinEtablissement::Unite().Tampon()->NumeroRNE = "0330002B";
  // The CR and the LF each become a space, hence the two spaces expected between the words; left
  // as they are, they would cut the line in two.
  WinEtablissement::Unite().Tampon()->Nom = "LYCEE\r\nMONTAIGNE";
  Xi::Modifier(WinEtablissement::Unite().Handle());
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.SemainesQ2 = TypeDomaineHebdomadaire::Intervalle(2, 2);
  // Week 52 joins week 2, so the second kind of week is tested at both ends of the year.
  b.SemainesQ2.Inclure(52);

  const std::string fichier = dossier_.fichier("CH.TXT");
  ASSERT_TRUE(WinExpor::GenererBaseCharlemagne(fichier, WinPeriode::NumeroPeriodeAnneeComplete()));
  const std::vector<std::string> l = LignesTexte(fichier);
  // The first column is the Ident given by the test, not the record number. Subjects are in order
  // of label, FRANCAIS before MATHS, against the order of their Idents.
  std::vector<std::string> attendu = {
      "PROFESSEUR\t2", "61\t2\tDUPONT\tAnne", "62\t4\tMARTIN\tPaul",
      "CLASSE\t2",     "21\t6A",            "22\t6B",
      "GROUPE\t1",     "41\tG6",
      "PARTIE\t0",
      "MATIERE\t2",    "12\tFRANCAIS",      "11\tMATHS",
      "ETABLISSEMENT", "0330002B\tLYCEE  MONTAIGNE",
      "SEMAINE",
  };
  // Weeks 2 and 52 are B and the others A.
  for (int w = 1; w <= 52; ++w) attendu.push_back("0330002B\t" + std::to_string(w) + (w == 2 || w == 52 ? "\tB" : "\tA"));
  // A fifty-third week closes the list, always A here as it is outside the weeks set above.
  attendu.push_back("0330002B\t53\tA");
  attendu.push_back("CONGES\t1");
  attendu.push_back("0330002B\t20261111\t20261111");
  // Courses in the courses' subject index (by the subject's record).
  attendu.push_back("COURS\t4");
  // The group's course gives one line for each of its two classes, with the group in its own
  // column and G at the end. A course taken by a class alone ends with C and leaves the group's
  // column empty, so three courses make four lines.
  attendu.push_back("21\tA\tLu\t0830\t1000\t61\t41\t\t11\tSalle 1\tG");
  attendu.push_back("22\tA\tLu\t0830\t1000\t61\t41\t\t11\tSalle 1\tG");
  attendu.push_back("22\t\tMa\t0930\t1030\t62\t\t\t12\t\tC");
  attendu.push_back("21\t\tLu\t\t\t62\t\t\t12\t\tC");
  // Checks the number of lines first, as the loop indexes both lists.
  ASSERT_EQ(l.size(), attendu.size());
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i], attendu[i]) << "line " << i;
}

TEST_F(Charlemagne, SansEtablissementPrincipalNiSemainesNiConges) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::Unite().AllerA(principal);
  // Without a principal establishment the sections of the establishment, the weeks and the
  // holidays disappear altogether, headings included, while the empty lists keep a heading with 0.
  // The export still succeeds.
  Xi::Supprimer(WinEtablissement::Unite().Handle());
  ASSERT_EQ(WinEtablissement::NumeroEtablissementPrincipal(), 0u);
  const std::string fichier = dossier_.fichier("CH.TXT");
  ASSERT_TRUE(WinExpor::GenererBaseCharlemagne(fichier, WinPeriode::NumeroPeriodeAnneeComplete()));
  EXPECT_EQ(LignesTexte(fichier), (std::vector<std::string>{"PROFESSEUR\t0", "CLASSE\t0", "GROUPE\t0", "PARTIE\t0",
                                                            "MATIERE\t0", "COURS\t0"}));
}

TEST_F(Charlemagne, UnFichierImpossibleDonneUnSeulMessageEtRienNEstGenere) {
  // A placed course with its teacher, so there is something to export and the failure comes from
  // the path.
  Lien(Cours(71, Matiere(11, "MATH", "MATHS"), 1, 2), R::Professeur, Professeur(61, "DUPONT"));
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(WinExpor::GenererBaseCharlemagne(dossier_.fichier("absent") + "/CH.TXT",
                                                WinPeriode::NumeroPeriodeAnneeComplete()));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, "Nom de fichier incorrect.");
}

TEST(HeuresCharlemagne, LesLibellesDonnentDesHeuresSurQuatreChiffres) {
  struct Cas {
    const char* libelle;
    std::int64_t minutes;
    const char* debut;
    const char* fin;
  };
  // The end is the start plus the minutes: 0830 and 90 give 1000, 0805 and 55 give 0900. It does
  // not wrap at midnight, 2330 and 60 giving 2430. A label without an hour before the separator
  // gives an empty start, and the colon is accepted as well as the h.
  for (const Cas& c : {Cas{"08h30", 90, "0830", "1000"}, Cas{"8h30", 60, "0830", "0930"}, Cas{"8h05", 55, "0805", "0900"},
                       Cas{"23h30", 60, "2330", "2430"}, Cas{"", 60, "", ""}, Cas{"h30", 60, "", ""},
                       Cas{"midi", 60, "", ""}, Cas{"12:15", 45, "1215", "1300"}}) {
    const std::string d = WinExpor::HeureCharlemagne(c.libelle);
    EXPECT_EQ(d, c.debut) << c.libelle;
    // Takes the four-digit start just computed, not the label, and an empty start gives an empty
    // end.
    EXPECT_EQ(WinExpor::HeureFinCharlemagne(d, c.minutes), c.fin) << c.libelle;
  }
}

}  // namespace
}  // namespace zem::tests::exportation

namespace zem::tests::exportation {
namespace {

// ---- The automated export to the marks product.

class ExportAutomatique : public Exportation {
 protected:
  // Sets the four preferences together, so a case does not inherit one from the case before.
  void Reglages(std::uint8_t actif, std::uint8_t changements, std::uint8_t aEnregistrement, std::uint8_t unSeulJeu) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.ExportAutoActif = actif;
    b.ExportAutoChangements = changements;
    b.ExportAutoAEnregistrement = aEnregistrement;
    b.ExportAutoUnSeulJeu = unSeulJeu;
  }
  // Writes the establishment's export folder. It hides the Dossier() of Exportation, so the tests
  // of this class name their paths through dossier_ instead.
  void Dossier(std::uint32_t etablissement, const std::string& d) {
    WinEtablissement::Unite().AllerA(etablissement);
    WinEtablissement::Unite().Tampon()->CheminExportTamrel = d;
    Xi::Modifier(WinEtablissement::Unite().Handle());
  }
  // Adds an establishment beside the principal one, without an export folder until a test gives it
  // one.
  std::uint32_t Second() {
    TEtablissement e{};
    e.Ident = 7001;
    e.Nom = "ANNEXE";
    e.RangEtablissement = 1;
    e.NumeroRNE = "0330003C";
    return Inserer(WinEtablissement::Unite(), e);
  }
};

using Plan = std::vector<std::pair<std::int32_t, std::string>>;
// Reduces the exports to pairs that can be compared, in the order they were planned, so that order
// is checked too.
Plan PlanDe(const std::vector<WinExportation::TExportAutomatique>& v) {
  Plan p;
  for (const auto& e : v) p.emplace_back(e.Etablissement, e.Dossier);
  return p;
}

TEST_F(ExportAutomatique, LeMomentEtLesChangementsDecidentDeLExport) {
  const std::int32_t principal = static_cast<std::int32_t>(WinEtablissement::NumeroEtablissementPrincipal());
  // An establishment without a folder is passed over, so one is needed for an export to be
  // expected at all.
  Dossier(static_cast<std::uint32_t>(principal), "/notes/");
  struct Cas {
    std::uint8_t actif, changements, aEnregistrement;
    bool enregistrement, edt, absences;
    bool exporte;
  };
  // The second column says which changes count: 1 those of the timetable, 2 those of the absences,
  // and with 3 a timetable change is enough. The third has to agree with the moment, 1 for a save
  // and 0 for a close; otherwise nothing is planned even if something changed.
  const Cas cas[] = {
      {1, 1, 1, true, true, false, true},    // a timetable change at a save
      {1, 1, 1, true, false, true, false},   // absences not watched
      {1, 2, 1, true, false, true, true},    // absences watched
      {1, 3, 1, true, false, false, false},  // no change
      {1, 3, 1, false, true, true, false},   // at a close, set for saves
      {1, 3, 0, false, true, false, true},   // at a close, set for closes
      {1, 3, 0, true, true, false, false},
      {0, 3, 1, true, true, true, false},    // off
  };
  for (const Cas& c : cas) {
    Reglages(c.actif, c.changements, c.aEnregistrement, 0);
    const Plan attendu = c.exporte ? Plan{{principal, "/notes/"}} : Plan{};
    EXPECT_EQ(PlanDe(WinExportation::ExportsAutomatiques(c.enregistrement, c.edt, c.absences)), attendu)
        << int(c.actif) << int(c.changements) << int(c.aEnregistrement) << c.enregistrement << c.edt << c.absences;
  }
}

TEST_F(ExportAutomatique, DeuxEtablissementsEnUnJeuOuUnParEtablissement) {
  const std::int32_t principal = static_cast<std::int32_t>(WinEtablissement::NumeroEtablissementPrincipal());
  const std::int32_t second = static_cast<std::int32_t>(Second());
  Dossier(static_cast<std::uint32_t>(principal), "/principal/");
  Dossier(static_cast<std::uint32_t>(second), "/second/");
  // As a single set there is one export, under the mark for all establishments and in the
  // principal one's folder; the second folder is not used.
  Reglages(1, 1, 1, 1);
  EXPECT_EQ(PlanDe(WinExportation::ExportsAutomatiques(true, true, false)),
            (Plan{{WinExportation::TousLesEtablissements, "/principal/"}}));
  Reglages(1, 1, 1, 0);
  EXPECT_EQ(PlanDe(WinExportation::ExportsAutomatiques(true, true, false)),
            (Plan{{principal, "/principal/"}, {second, "/second/"}}));
  Dossier(static_cast<std::uint32_t>(principal), "");  // an establishment without folder is passed over
  EXPECT_EQ(PlanDe(WinExportation::ExportsAutomatiques(true, true, false)), (Plan{{second, "/second/"}}));
}

TEST_F(ExportAutomatique, UnDossierDisparuEstSignaleEtPasse) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  // The plan is handed over directly, so the settings and the changes play no part here.
  WinExportation::ExecuterExportsAutomatiques({{WinExportation::TousLesEtablissements, dossier_.fichier("parti") + "/"}});
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find(dossier_.fichier("parti")), std::string::npos);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, Traduction::Traduire("EcranPrincipalAutoTamrelTitreRepInexistant"));
  // The missing folder is reported and not created.
  EXPECT_FALSE(fs::exists(dossier_.fichier("parti")));
}

}  // namespace
}  // namespace zem::tests::exportation

namespace zem::tests::exportation {
namespace {

// A file of the service breakdown that cannot be written: shown with its
// name, and the complex courses compacted back and the displayed period's
// visibility given back all the same.
TEST_F(Exportation, UnFichierVSImpossibleRendLesCoursEtLaVisibilite) {
  const std::uint32_t m = Matiere(11, "MATH", "MATHS");
  const std::uint32_t p = Professeur(61, "DUPONT");
  const std::uint32_t c = Classe(21, "6A", 0, 20);
  // A class for the first term only: the deployment cuts the course there.
  const std::uint32_t k = Cours(71, m, 0, 2);
  // The teacher is linked for the whole year and the class for weeks 1 to 13, so the course's
  // resources change part way through the year.
  Lien(k, R::Professeur, p);
  Lien(k, R::Classe, c, TypeDomaineHebdomadaire::Intervalle(1, 13));
  // The deployment adds courses, so the count is taken before the run and compared after it.
  const std::uint32_t avant = WinCours::Unite().Nombre();
  // The displayed period shows nothing; the export's period, the whole year.
  WinAffDomaine::ActualiserVisibiliteDesCours();
  // The visibility is noted as it stands rather than assumed, since what matters is that it is the
  // same after the run.
  const bool visible = WinCours::Unite().Vue()[k].DansDomaine;
  PatiencesScriptees patiences;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  TExportation e(WinExportation::GenreVS589);
  // The folder does not exist, so the run passes its checks and then fails at the first file.
  e.Dossier = Dossier() + "absent/";
  // Runs the whole export, from the checks to the writing, unlike the tests above that call one
  // step.
  e.Executer();
  // The waiting message shows that the run got as far as the files; a refusal by the checks would
  // also give one message and could be mistaken for this failure.
  EXPECT_EQ(patiences.Messages().size(), 1u) << "the files were tried";
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("DISCI.TEV"), std::string::npos)
      << reponses.MessagesAffiches()[0].Texte;
  EXPECT_EQ(WinCours::Unite().Nombre(), avant) << "the deployed course compacted back";
  EXPECT_EQ(WinCours::Unite().Vue()[k].DansDomaine, visible);
}

}  // namespace
}  // namespace zem::tests::exportation

namespace zem::tests::exportation {
namespace {

TEST_F(Charlemagne, ChaqueEtapeDonneSonTexteDeProgressionDansLOrdre) {
  std::vector<std::string> etapes;
  // Builds the content without a file; the callback receives the key of each step's text as the
  // step is reached.
  WinExpor::ConstruireBaseCharlemagne(WinPeriode::NumeroPeriodeAnneeComplete(),
                                      [&etapes](const char* cle) { etapes.emplace_back(cle); });
  // The whole list is compared, so a step added, dropped or moved fails the test.
  EXPECT_EQ(etapes, (std::vector<std::string>{
                        "WinExporPreparationDesDonnees", "WinExporExportationDesProfesseurs",
                        "WinExporExportationDesClasses", "WinExporExportationDesGroupes",
                        "WinExporExportationDesParties", "WinExporExportationDesMatieres",
                        "WinExporExportationEtablissement", "WinExporExportationDesCours",
                        "WinExporExportationFinalisation"}));
  // A key that comes back unchanged has no translation, and the user would be shown the key
  // itself.
  for (const std::string& cle : etapes) EXPECT_NE(Traduction::Traduire(cle), cle) << "a French text for " << cle;
}

}  // namespace
}  // namespace zem::tests::exportation
