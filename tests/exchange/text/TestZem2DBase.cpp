// The base written for the marks product: the set written whole or not at
// all, the reference lists' files (headers as the marks product reads them,
// rows of a small base), and the conversions of places and sessions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/BaseImport.h"
#include "generateur/Generateur.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/text/Zem2DBase.h"
#include "model/councils/WinSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinEleve.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinCalendrier.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinMEF.h"
#include <sys/stat.h>
#include "model/relations/Horaires.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinPays.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelat.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests::tamrel {
namespace {

namespace Z = Zem2DBase;
namespace fs = std::filesystem;

using Ligne = std::map<std::string, std::string>;

// A record put straight into its table (no command), current afterwards;
// its number.
template <class U, class Rec>
std::uint32_t Inserer(U& unite, const Rec& r) {
  *unite.Tampon() = r;
  // EXPECT_TRUE is used rather than ASSERT_TRUE because ASSERT returns from the function without a
  // value, which does not compile in a helper that returns a number. A refused insertion marks the
  // test as failed, but the test still goes on.
  EXPECT_TRUE(Xi::Inserer(unite.Handle()));
  // The returned record number is what the other records store to refer to this one. It is neither
  // the Ident field nor the position in an index, so a test that wants the value written in a file
  // must still turn it into a rank with Xi::RangDe.
  return unite.NumeroCourant();
}

// Binary mode matters because the results are compared byte for byte between two states of a
// folder. Something that cannot be read as a file gives an empty string rather than an error, so
// the comparisons rely on the names kept beside the contents.
std::string Contenu(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Numbers sit right-aligned in a dBase column and texts are padded on the right, so both ends are
// trimmed: "    90" becomes "90". Only the space character counts, and a column full of blanks
// becomes "", which is how the tests tell an unfilled number from a written "0".
std::string Rogne(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // The first loop has already removed trailing blanks, so a text of spaces is empty here and
  // substr(0) on it is valid.
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

// The columns (name, type, width, decimals) of a written file.
using Colonne = std::tuple<std::string, char, int, int>;
// Reads the header back through the dBase reader and keeps the columns in file order. Comparing
// two of these vectors therefore checks the order of the columns as well as their name, type,
// width and decimals.
std::vector<Colonne> Colonnes(const std::string& chemin) {
  TFichierDBase f;
  // The file name is streamed into the message because the caller loops over sixty files. When
  // opening fails, the test is marked as failed and the column list that comes back will not match
  // the expected one.
  EXPECT_TRUE(DBase::OuvrirDBase(chemin, f)) << chemin;
  std::vector<Colonne> r;
  for (const TChampDBase& c : f.Champs) r.emplace_back(c.Nom(), c.Type(), c.Longueur(), c.Decimales());
  DBase::FermerDBase(f);
  return r;
}

// The rows of a written file: each column's text, blanks trimmed.
std::vector<Ligne> Lignes(const std::string& chemin) {
  // A file that cannot be opened gives the same empty list as a file without rows. Tests that
  // expect rows therefore check a count or look for a given row, and they check the result of the
  // writing before reading.
  std::vector<Ligne> r;
  TFichierDBase f;
  if (!DBase::OuvrirDBase(chemin, f)) return r;
  // Returning false from the callback lets the walk go on to the next record, which is how several
  // rows are collected. The fields are read inside the callback because the record buffer belongs
  // to the open file and changes from one row to the next.
  DBase::ParcourirDBase(f, [&r](TFichierDBase& x) {
    Ligne l;
    for (const TChampDBase& c : x.Champs) {
      std::string t;
      DBase::AccederChampDBase(x, c.Nom(), false, t);
      // A row is a map keyed by column name, so the order of the columns is lost here; Colonnes is
      // the helper to use when the order counts. Reading a row with at() on a missing column
      // throws instead of quietly giving "".
      l[c.Nom()] = Rogne(t);
    }
    r.push_back(std::move(l));
    return false;
  });
  DBase::FermerDBase(f);
  return r;
}

// Fixture of the tests that need a base: it adds to SurNouvelleBase the writing of the set into
// the test's own folder, the reading paths, and two settings of the time grid. The grid helpers
// change the current base's information in place, so they must be called before the writing or
// conversion they are meant to influence.
class Tamrel : public SurNouvelleBase {
 protected:
  std::string Chemin(const std::string& nom) const { return dossier_.fichier(nom); }
  // The second argument is the restriction to one establishment. It is false here, so tests using
  // this helper write the whole base; the restricted run calls EcrireFichiersTamrel directly with
  // true.
  Z::TResultatTamrel Ecrire() { return Z::EcrireFichiersTamrel(dossier_.chemin().string(), false); }
  // Sets the week grid and the totals that depend on it, Monday being the first of the seven
  // flags. With 4 places a day and {1,1,0,1,1,0,0}, four days are worked and the week has 16
  // places, numbered 0 to 15. With 2 places an hour, a place lasts 30 minutes.
  void Grille(int placesParJour, int placesParHeure, std::array<std::uint8_t, 7> jours) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.PlacesParJour = placesParJour;
    b.PlacesParHeure = placesParHeure;
    int n = 0;
    for (int i = 0; i < 7; ++i) {
      b.JoursOuvres[i] = jours[static_cast<std::size_t>(i)];
      n += jours[static_cast<std::size_t>(i)] != 0;
    }
    // The two totals are derived from the flags and the places a day. They must be changed
    // together with them, or a place number would no longer fall on the right side of the end of
    // the week.
    b.JoursParSemaine = n;
    b.PlacesParSemaine = placesParJour * n;
  }
  // Sets the label of the day's first place, from which the conversions take the hour the day
  // begins. The entries after the first are left as they are, so a test that needs a full list of
  // hours fills it itself.
  void PremiereHeure(int h, int m) {
    auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    // A list without entries is given one, since front() on an empty vector is undefined. A list
    // already filled keeps its length and its other hours.
    if (d.Horaires1.empty()) d.Horaires1.resize(1);
    d.Horaires1.front().Heure = Horaires::FormaterHeure(h, m, '0');
  }
};

// Columns "<prefix>1" to "<prefix>n", numbers of the width.
std::vector<Colonne> Serie(const std::string& prefixe, int n, int largeur) {
  // The numbering starts at 1 and is not padded: Serie("D_", 52, 3) gives D_1, D_2 and so on to
  // D_52, each numeric, three wide and without decimals.
  std::vector<Colonne> v;
  for (int i = 1; i <= n; ++i) v.emplace_back(prefixe + std::to_string(i), 'N', largeur, 0);
  return v;
}

// The first list is taken by value, so appending to it leaves the caller's list untouched. That is
// what lets the shared three-column list of a person be extended for one file and still be used as
// it stands for others.
std::vector<Colonne> Suite(std::vector<Colonne> a, const std::vector<Colonne>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The headers of the 60 files, as the marks product reads them.
TEST_F(Tamrel, LesEnTetesSontCeuxQueLeLogicielDeNotesLit) {
  // Three files begin with these same columns: the presidents, the parents and the other
  // participants, the last adding a FONCTION column after them.
  const std::vector<Colonne> personne = {{"IDENT", 'N', 6, 0}, {"CIVILITE", 'N', 6, 0}, {"NOM", 'C', 30, 0}};
  // Each entry gives a file's columns in the order they must appear. The map itself sorts by file
  // name, so it says nothing about the order in which the files are written; that order is checked
  // separately at the end of the test.
  const std::map<std::string, std::vector<Colonne>> attendu = {
      {"ZEM_COURS.DBF",
       Suite({{"IDENT", 'N', 6, 0},      {"STATUT", 'C', 20, 0},    {"ETAT", 'C', 10, 0},
              {"PLACEMN", 'N', 10, 0},   {"DUREEMN", 'N', 10, 0},   {"PLACE", 'N', 10, 0},
              {"DUREE", 'N', 10, 0},     {"PERIODE", 'C', 15, 0},   {"MATIERE", 'N', 6, 0},
              {"DISCIPLINE", 'N', 6, 0}, {"MODELECT", 'C', 2, 0},   {"PRESIDENT", 'N', 6, 0},
              {"MODEREPART", 'C', 15, 0}, {"PARENTE", 'C', 15, 0},  {"COENS", 'N', 1, 0},
              {"COURSPERE", 'N', 6, 0},  {"ALTERNANCE", 'N', 6, 0}, {"MODALITE", 'N', 6, 0},
              {"SITE", 'N', 6, 0},       {"PONDERAT", 'N', 6, 0},   {"LIBELLE", 'N', 6, 0},
              {"INTERCLAS", 'N', 1, 0},  {"FILSVOLAT", 'N', 1, 0},  {"TRAITAF", 'N', 1, 0},
              {"ID_COURS", 'N', 10, 0}},
             Serie("D_", 52, 3))},
      {"ZEM_RELATIONCOURS.DBF",
       {{"IDENT", 'N', 6, 0}, {"RESSOURCE", 'N', 6, 0}, {"GENRE", 'C', 15, 0}, {"COURS", 'N', 6, 0},
        {"NOMGROUPE", 'C', 16, 0}, {"MATIERE", 'N', 6, 0}, {"ALTERNANCE", 'N', 6, 0}, {"PONDERAT", 'N', 6, 0},
        {"OBLIGAT", 'N', 1, 0}}},
      {"ZEM_PRECISION.DBF",
       {{"IDENT", 'N', 6, 0}, {"RELATCOURS", 'N', 6, 0}, {"COURS", 'N', 6, 0}, {"PROFESSEUR", 'N', 6, 0},
        {"RESSOURCE", 'N', 6, 0}, {"GENRE", 'C', 15, 0}, {"NBRESS", 'N', 5, 0}}},
      {"ZEM_CONSTANTE.DBF",
       {{"PREMDATE", 'D', 8, 0}, {"DERDATE", 'D', 8, 0}, {"LUNDI", 'N', 1, 0}, {"MARDI", 'N', 1, 0},
        {"MERCREDI", 'N', 1, 0}, {"JEUDI", 'N', 1, 0}, {"VENDREDI", 'N', 1, 0}, {"SAMEDI", 'N', 1, 0},
        {"DIMANCHE", 'N', 1, 0}, {"DEBPENSION", 'N', 2, 0}, {"FINPENSION", 'N', 2, 0}, {"PLACEPARJ", 'N', 6, 0},
        {"PLACEPARH", 'N', 6, 0}, {"DEBMNPENSI", 'N', 5, 0}, {"FINMNPENSI", 'N', 5, 0}}},
      {"ZEM_ETAB.DBF",
       {{"NOM", 'C', 255, 0}, {"ADR", 'C', 255, 0}, {"GENRE", 'N', 6, 0}, {"NUM", 'C', 8, 0}, {"CP", 'C', 5, 0},
        {"VILLE", 'C', 30, 0}, {"ACA", 'C', 30, 0}, {"DEP", 'C', 40, 0}, {"SEC", 'C', 20, 0}, {"SCO", 'C', 20, 0},
        {"FAX", 'C', 20, 0}}},
      {"ZEM_LIBELLEHEURE.DBF",
       {{"STRHEURDEB", 'C', 6, 0}, {"HEUREDEB", 'D', 8, 0}, {"ECRANDEB", 'N', 1, 0}, {"IMPRDEB", 'N', 1, 0},
        {"STRHEURFIN", 'C', 6, 0}, {"HEUREFIN", 'D', 8, 0}, {"ECRANFIN", 'N', 1, 0}, {"IMPRFIN", 'N', 1, 0},
        {"NOMSEQ", 'C', 6, 0}, {"ECRANSEQ", 'N', 1, 0}, {"IMPRSEQ", 'N', 1, 0}, {"AFFICHSEQ", 'N', 1, 0}}},
      {"ZEM_CALENDRIER.DBF",
       Suite({{"NCAL", 'N', 6, 0}, {"NOM", 'C', 1, 0}, {"ORDRE", 'N', 6, 0}, {"NP", 'N', 6, 0}},
             Serie("DOM", 52, 3))},
      {"ZEM_PRESIDENT.DBF", personne},
      {"ZEM_PERIODESESSIONCONSEIL.DBF", {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 20, 0}}},
      {"ZEM_SESSIONCONSEIL.DBF",
       {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 20, 0}, {"DATEDEBUT", 'D', 8, 0}, {"DATEFIN", 'D', 8, 0},
        {"PLACEZEM", 'N', 10, 0}, {"PLACEPARH", 'N', 6, 0}, {"DUREEPARJ", 'N', 10, 0}, {"JDSSESSION", 'N', 2, 0},
        {"PLDSSESS", 'N', 6, 0}, {"PERSESSCON", 'N', 5, 0}}},
      {"ZEM_CONSEILDECLASSE.DBF",
       {{"IDENT", 'N', 6, 0}, {"SESSION", 'N', 6, 0}, {"COURS", 'N', 6, 0}, {"CLOTURE", 'D', 8, 0}}},
      {"ZEM_HORAIRESESSION.DBF",
       {{"IDENT", 'N', 6, 0}, {"SESSION", 'N', 6, 0}, {"LIBELLE", 'C', 6, 0}, {"PLACEDSJ", 'N', 10, 0},
        {"POSPLAGE", 'C', 10, 0}}},
      {"ZEM_INDISPONIBILITECONSEIL.DBF",
       {{"IDENT", 'N', 6, 0}, {"CONSEIL", 'N', 6, 0}, {"DEBUT", 'N', 10, 0}, {"FIN", 'N', 10, 0}}},
      {"ZEM_INDISPONIBILITEPARTICIPANT.DBF",
       {{"IDENT", 'N', 6, 0}, {"SESSION", 'N', 6, 0}, {"PARTICIP", 'N', 6, 0}, {"GENRE", 'C', 15, 0},
        {"DEBUT", 'N', 10, 0}, {"FIN", 'N', 10, 0}}},
      {"ZEM_ELEVECONSEIL.DBF",
       {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 30, 0}, {"ELEVE", 'N', 6, 0}, {"CLASSE", 'N', 6, 0}}},
      {"ZEM_PARENTDELEVECONSEIL.DBF", personne},
      {"ZEM_AUTREPARTICIPANTCONSEIL.DBF", Suite(personne, {{"FONCTION", 'C', 16, 0}})},
      {"ZEM_CONVOCATION.DBF",
       {{"IDENT", 'N', 6, 0}, {"CONSEIL", 'N', 6, 0}, {"GENRE", 'C', 15, 0}, {"CONVOQUE", 'N', 6, 0}}},
      {"ZEM_COURSGENANTSESSION.DBF",
       {{"IDENT", 'N', 6, 0}, {"SESSION", 'N', 6, 0}, {"COURS", 'N', 6, 0}, {"ESTGENANT", 'N', 1, 0}}},
      {"ZEM_MEF.DBF",
       {{"IDENT", 'N', 6, 0}, {"NUMERO", 'C', 11, 0}, {"CODE", 'C', 6, 0}, {"CODE2", 'C', 5, 0},
        {"LIBELLEC", 'C', 6, 0}, {"LIBELLEL", 'C', 40, 0}, {"NIVEAU", 'N', 6, 0}}},
      {"ZEM_RELATIONCLASSEMEF.DBF", {{"IDENT", 'N', 6, 0}, {"CLASSE", 'N', 6, 0}, {"MEF", 'N', 6, 0}}},
      {"ZEM_RELATIONMATIEREMEF.DBF",
       {{"IDENT", 'N', 6, 0}, {"MATIERE", 'N', 6, 0}, {"MEF", 'N', 6, 0}, {"DUREEMIN", 'N', 10, 0},
        {"DUREEMAX", 'N', 10, 0}, {"DURDEDOUB", 'N', 10, 0}, {"DURCLASET", 'N', 6, 0}, {"DURDEDET", 'N', 6, 0},
        {"MODELECT", 'C', 2, 0}, {"DESACTIVE", 'N', 1, 0}}},
      {"ZEM_SERVICEPREV.DBF",
       {{"IDENT", 'N', 6, 0}, {"PERE", 'N', 1, 0}, {"DESACTIVE", 'N', 1, 0}, {"NBFILS", 'N', 5, 0},
        {"IDENTPERE", 'N', 5, 0}, {"NBGROUPES", 'N', 5, 0}, {"DISCIPLINE", 'N', 6, 0}, {"CLASSE", 'N', 6, 0},
        {"MEF", 'N', 6, 0}, {"MATIERE", 'N', 6, 0}, {"MODALITE", 'N', 5, 0}, {"EFFECTIF", 'N', 5, 0},
        {"DUREESERV", 'N', 10, 0}, {"DUREEDED", 'N', 10, 0}, {"PONDERAT", 'N', 5, 0}, {"MODELECT", 'C', 2, 0}}},
      {"ZEM_RESPONSABLESELEVE.DBF",
       {{"IDENT", 'N', 6, 0}, {"NEREGEP", 'N', 10, 0}, {"NBENFCH", 'N', 10, 0}, {"NBENF2D", 'N', 10, 0},
        {"NBENFET", 'N', 10, 0}, {"R1CONVOC", 'N', 1, 0}, {"IRESP1", 'N', 6, 0}, {"R2CONVOC", 'N', 1, 0},
        {"IRESP2", 'N', 6, 0}, {"IELEVE", 'N', 6, 0}, {"RENCSEP", 'N', 1, 0}}},
      {"ZEM_RESPONSABLE.DBF",
       {{"IDENT", 'N', 6, 0}, {"ICIVILIT", 'N', 6, 0}, {"NOM", 'C', 20, 0}, {"PRENOMS", 'C', 25, 0},
        {"ADRESSE1", 'C', 25, 0}, {"ADRESSE2", 'C', 25, 0}, {"CODEPOST", 'C', 5, 0}, {"IVILLE", 'N', 6, 0},
        {"EMAIL", 'C', 50, 0}, {"SEULRESP", 'N', 1, 0}, {"DESTBULL", 'N', 1, 0}, {"MOTPASSE", 'C', 16, 0},
        {"TELEPHON", 'C', 20, 0}, {"PORTABLE", 'C', 20, 0}, {"TELBUR", 'C', 20, 0}, {"SMS", 'N', 1, 0},
        {"ISITUAT", 'N', 6, 0}, {"ICATSOC", 'N', 6, 0}}},
      // A base whose students have few groups still gets 20 group columns.
      {"ZEM_ELEVE.DBF",
       Suite(Suite({{"IDENT", 'N', 6, 0}, {"NOM", 'C', 25, 0}, {"PRENOM", 'C', 25, 0}, {"NNA", 'C', 16, 0},
                    {"DATEN", 'D', 8, 0}, {"LIEUN", 'C', 30, 0}, {"NAT", 'C', 30, 0}, {"SEXE", 'N', 1, 0},
                    {"IMEF", 'N', 6, 0}, {"RED", 'N', 1, 0}, {"DIV", 'C', 6, 0}, {"NGEP", 'N', 6, 0},
                    {"NETAB", 'N', 6, 0}, {"MAIL", 'C', 60, 0}, {"ICLASSE", 'N', 6, 0}},
                   Serie("IG", 20, 6)),
             {{"IREGIME", 'N', 6, 0}, {"IREGSORT", 'N', 6, 0}, {"TELEPHON", 'C', 20, 0}, {"SMS", 'N', 1, 0}})},
      {"ZEM_MATIEREELEVE.DBF", {{"IMAT", 'N', 6, 0}, {"IELE", 'N', 6, 0}, {"ORDRE", 'N', 6, 0}}},
      {"ZEM_SERVICEREPART.DBF",
       {{"IDENT", 'N', 6, 0}, {"PERE", 'N', 1, 0}, {"PROFDISC", 'N', 1, 0}, {"NBFILS", 'N', 5, 0},
        {"IDENTPERE", 'N', 6, 0}, {"DISCIPLINE", 'N', 6, 0}, {"PROFESSEUR", 'N', 6, 0}, {"PROFINIT", 'N', 6, 0},
        {"INDPROFINI", 'N', 5, 0}, {"MATIERE", 'N', 6, 0}, {"DUREESERV", 'N', 5, 0}, {"ETATSERV", 'C', 14, 0},
        {"RATTACHE", 'N', 1, 0}}},
      {"ZEM_RELATIONSERVICEREPARTCOURS.DBF",
       {{"IDENT", 'N', 6, 0}, {"SERVICE", 'N', 6, 0}, {"COURS", 'N', 6, 0}, {"DUREE", 'N', 10, 0},
        {"PROFESSEUR", 'N', 6, 0}, {"INDICEPROF", 'N', 5, 0}}},
      {"ZEM_RELATIONSERVICEREPARTCLASSE.DBF", {{"IDENT", 'N', 6, 0}, {"SERVICE", 'N', 6, 0}, {"CLASSE", 'N', 6, 0}}},
      {"ZEM_RELATIONCOURSSERVICEPREV.DBF",
       {{"IDENT", 'N', 6, 0}, {"COURS", 'N', 6, 0}, {"SERVPREV", 'N', 6, 0}, {"LIENIMPOSS", 'N', 1, 0}}},
      {"ZEM_MATIERE.DBF",
       {{"IDENT", 'N', 6, 0}, {"CODE", 'C', 6, 0}, {"LIBELLE", 'C', 30, 0}, {"MH", 'N', 10, 0},
        {"COULEUR", 'N', 10, 0}}},
      {"ZEM_CIVILITE.DBF", {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 5, 0}}},
      {"ZEM_VILLE.DBF", {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 30, 0}}},
      {"ZEM_DISCIPLINE.DBF", {{"IDENT", 'N', 6, 0}, {"CODE", 'C', 8, 0}, {"LIBELLE", 'C', 15, 0}}},
      {"ZEM_SITE.DBF", {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 30, 0}}},
      {"ZEM_PONDERATION.DBF", {{"IDENT", 'N', 6, 0}, {"VALEUR", 'N', 4, 0}}},
      {"ZEM_ALTERNANCE.DBF", {{"IDENT", 'N', 6, 0}, {"CODE", 'C', 3, 0}, {"NUMERATEUR", 'N', 2, 0}}},
      {"ZEM_PERIODE.DBF", {{"IDENT", 'N', 6, 0}, {"PERIODE", 'C', 1, 0}}},
      {"ZEM_MODALITE.DBF", {{"IDENT", 'N', 6, 0}, {"CODE", 'C', 2, 0}, {"LIBELLE", 'C', 15, 0}}},
      {"ZEM_NIVEAU.DBF", {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 10, 0}}},
      {"ZEM_LIBELLECOURS.DBF", {{"IDENT", 'N', 6, 0}, {"LIBELLE", 'C', 32, 0}}},
      {"ZEM_JOURFERIE.DBF", {{"IDENT", 'N', 6, 0}, {"DEBUT", 'D', 8, 0}, {"FIN", 'D', 8, 0}}},
      {"ZEM_MOTIFDABSENCE.DBF",
       {{"IDENT", 'N', 6, 0}, {"MOTIF", 'C', 15, 0}, {"LIBELLE", 'C', 25, 0}, {"COULEUR", 'N', 10, 0}}},
      {"ZEM_LIEU.DBF", {{"NDEP", 'N', 6, 0}, {"PAYS", 'C', 30, 0}, {"LIBELLE", 'C', 30, 0}}},
      {"ZEM_PAYS.DBF", {{"CODE", 'C', 3, 0}, {"NOM", 'C', 30, 0}, {"NAT", 'C', 30, 0}}},
      {"ZEM_REGIME.DBF",
       {{"NREG", 'N', 6, 0}, {"LIBL", 'C', 40, 0}, {"LIBC", 'C', 10, 0}, {"CODEGEP", 'C', 2, 0}}},
      {"ZEM_REGIMESORTIE.DBF", {{"NREG", 'N', 6, 0}, {"CODE", 'C', 3, 0}, {"DESC", 'C', 255, 0}}},
      {"ZEM_PROFESSEUR.DBF",
       {{"IDENT", 'N', 6, 0},      {"CIVILITE", 'N', 6, 0},    {"NOM", 'C', 30, 0},
        {"PRENOM", 'C', 16, 0},    {"ABREVIAT", 'C', 5, 0},    {"QUOTITE", 'N', 6, 0},
        {"AHE", 'N', 6, 0},        {"NUMIND", 'C', 10, 0},     {"DISCIPLINE", 'N', 6, 0},
        {"MH", 'N', 10, 0},        {"MHM", 'N', 10, 0},        {"MHS", 'N', 10, 0},
        {"JLG", 'N', 2, 0},        {"DJLG", 'N', 2, 0},        {"STATUT", 'C', 12, 0},
        {"INFOSPROF", 'C', 40, 0}, {"HSMAX", 'N', 10, 0},      {"NBOCCUR", 'N', 5, 0},
        {"DJABS", 'N', 2, 0},      {"REMPLACANT", 'N', 1, 0},  {"DECHARGE", 'N', 6, 0},
        {"EMAIL", 'C', 60, 0},     {"DATENAIS", 'D', 8, 0},    {"LIEUNAIS", 'C', 30, 0},
        {"ACCEPTESMS", 'N', 1, 0}, {"JEUNEFILLE", 'C', 30, 0}, {"ADRESSE", 'C', 60, 0},
        {"CODEPOSTAL", 'C', 5, 0}, {"VILLE", 'C', 30, 0},      {"NUMEROTEL1", 'C', 20, 0},
        {"NUMEROTEL2", 'C', 20, 0}}},
      {"ZEM_GROUPE.DBF", {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 16, 0}, {"EFFECTIF", 'N', 4, 0}, {"NIVEAU", 'N', 6, 0}}},
      {"ZEM_CLASSE.DBF",
       {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 16, 0}, {"EFFECTIF", 'N', 3, 0}, {"NIVEAUCP", 'N', 2, 0},
        {"PPRINCIP1", 'N', 6, 0}, {"PPRINCIP2", 'N', 6, 0}, {"MH", 'N', 10, 0}, {"MHM", 'N', 10, 0},
        {"MHS", 'N', 10, 0}, {"INFOS", 'C', 40, 0}, {"NCAL", 'N', 6, 0}, {"NRNE", 'C', 8, 0}}},
      {"ZEM_PARTITION.DBF", {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 12, 0}, {"CLASSE", 'N', 6, 0}}},
      {"ZEM_PARTIE.DBF",
       {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 16, 0}, {"EFFECTIF", 'N', 3, 0}, {"HENS", 'N', 1, 0},
        {"PARTITION", 'N', 6, 0}}},
      {"ZEM_SALLE.DBF",
       {{"IDENT", 'N', 6, 0}, {"NOM", 'C', 15, 0}, {"CAPACITE", 'N', 3, 0}, {"SITE", 'N', 6, 0},
        {"NBOCCUR", 'N', 5, 0}, {"INFOS", 'C', 40, 0}}},
      {"ZEM_CNTMATIERECLASSE.DBF",
       {{"IDENT", 'N', 6, 0}, {"CLASSE", 'N', 6, 0}, {"MATIERE1", 'N', 6, 0}, {"MATIERE2", 'N', 6, 0},
        {"INCOMP", 'C', 15, 0}}},
      {"ZEM_RELATIONRESSOURCE.DBF",
       {{"IDENT", 'N', 6, 0}, {"RESSOURCE1", 'N', 6, 0}, {"GENRE1", 'C', 15, 0}, {"RESSOURCE2", 'N', 6, 0},
        {"GENRE2", 'C', 15, 0}, {"PARTITION", 'N', 6, 0}}},
      {"ZEM_RELATIONPROFMATIERE.DBF",
       {{"IDENT", 'N', 6, 0}, {"PROFESSEUR", 'N', 6, 0}, {"MATIERE", 'N', 6, 0}, {"PRINCIP", 'N', 1, 0}}},
      {"ZEM_RELATIONPROFNIVEAU.DBF", {{"IDENT", 'N', 6, 0}, {"PROFESSEUR", 'N', 6, 0}, {"NIVEAU", 'N', 6, 0}}},
      {"ZEM_PROFINCOMPATIBLE.DBF", {{"IDENT", 'N', 6, 0}, {"PROF1", 'N', 6, 0}, {"PROF2", 'N', 6, 0}}},
      {"ZEM_ABSENCE.DBF",
       {{"IDENT", 'N', 6, 0}, {"PROFESSEUR", 'N', 6, 0}, {"MOTIF", 'N', 6, 0}, {"DEBUT", 'N', 10, 0},
        {"FIN", 'N', 10, 0}, {"REMPLACANT", 'N', 6, 0}, {"MATIERE", 'N', 6, 0}}},
  };
  // The base is the fixture's new one, with nothing added by the test: headers must be complete
  // even for files that have no rows. The failing file and the reason are printed if the set is
  // refused.
  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  // The loop uses EXPECT, so one wrong header does not hide the others and each is reported with
  // its file name.
  for (const auto& [nom, colonnes] : attendu) EXPECT_EQ(Colonnes(Chemin(nom)), colonnes) << nom;
  // Every file of the set is one of the marks product's, in its order.
  std::vector<std::string> ordre;
  // The expected names are put back in the order of NomsFichiersTamrel, because the map's own
  // order is alphabetical. A name of the set that is absent from the table above would be left out
  // here, and the comparison with the written files would then fail.
  for (const std::string& n : Z::NomsFichiersTamrel())
    if (attendu.count(n)) ordre.push_back(n);
  EXPECT_EQ(r.Ecrits, ordre);
  // Together with the comparison before it, this proves that the table covers the whole set: a
  // file written but not described would make the two lists differ.
  EXPECT_EQ(r.Ecrits, Z::NomsFichiersTamrel());  // the whole set
  EXPECT_EQ(Z::NomsFichiersTamrel().size(), 60u);
}

TEST_F(Tamrel, LesListesDeReferenceDonnentLeursPositionsEtLesVillesLeurIdent) {
  // Two places an hour make half-hour places, which is what turns the subject's maximum of 3
  // places into 90 minutes below.
  Grille(8, 2, {1, 1, 1, 1, 1, 0, 0});
  TMatiere m{};
  m.Ident = 50;
  m.Code = "MATHS";
  m.Libelle = std::string(40, 'x');  // cut to the record's 30, then the column's
  m.MaxHeures = 3;
  m.CouleurMatiere = 255;
  Inserer(WinMatiere::Unite(), m);
  TVille paris{}, lyon{};
  paris.Ident = 70;
  paris.Libelle = "Paris";
  lyon.Ident = 71;
  lyon.Libelle = "Lyon";
  // Paris is inserted before Lyon and has the smaller Ident, so neither the insertion order nor
  // the Ident order gives Lyon first. Only the order of the labels does, which is what the
  // expected rows rely on.
  Inserer(WinVille::Unite(), paris);
  Inserer(WinVille::Unite(), lyon);
  TPays fr{};
  fr.Ident = 90;
  fr.Code = "100";
  fr.Nom = "France";
  fr.Nationalite = "Française";
  // The place refers to its country by this record number, not by the country's Ident of 90 nor by
  // its code.
  const std::uint32_t nfr = Inserer(WinPays::Unite(), fr);
  TLieu lieu{}, sans{};
  lieu.Ident = 91;
  lieu.Libelle = "Annecy";
  lieu.Pays = nfr;
  sans.Ident = 92;
  sans.Libelle = "Bruges";
  Inserer(WinLieu::Unite(), lieu);
  Inserer(WinLieu::Unite(), sans);
  // The week set is emptied first, so that week 3 is its one member whatever the new base
  // contained. The expected "A" on a single row depends on it.
  WinPreference::InfosBaseCourante().SemainesQ1 = TypeDomaineHebdomadaire{};
  WinPreference::InfosBaseCourante().SemainesQ1.Inclure(3);

  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;

  const auto matieres = Lignes(Chemin("ZEM_MATIERE.DBF"));
  // The rank is the position of the record in index 3 of the subjects. It is taken from the
  // table's current record after the writing, so this line relies on the inserted subject still
  // being the current one at that point.
  const auto rang = Xi::RangDe(WinMatiere::Unite().Handle(), WinMatiere::Unite().NumeroCourant(), 3);
  // The flag guards the checks inside the loop: without a row for MATHS none of them would run,
  // and the test would pass without having compared anything.
  bool vue = false;
  for (const Ligne& l : matieres)
    if (l.at("CODE") == "MATHS") {
      vue = true;
      EXPECT_EQ(l.at("IDENT"), std::to_string(rang));
      EXPECT_EQ(l.at("LIBELLE"), std::string(30, 'x'));
      EXPECT_EQ(l.at("MH"), "90");  // 3 places of half an hour
      EXPECT_EQ(l.at("COULEUR"), "255");
    }
  EXPECT_TRUE(vue);
  // IDENT runs 1, 2, 3 in the walked order.
  for (std::size_t i = 0; i < matieres.size(); ++i) EXPECT_EQ(matieres[i].at("IDENT"), std::to_string(i + 1));

  // Cities by Ident, in label order.
  std::vector<std::pair<std::string, std::string>> villes;
  for (const Ligne& l : Lignes(Chemin("ZEM_VILLE.DBF"))) villes.emplace_back(l.at("IDENT"), l.at("LIBELLE"));
  // The whole list is compared, so a further city or a different order fails too. The identifiers
  // 71 and 70 are the cities' Idents, whereas the subjects above are identified by their position.
  EXPECT_EQ(villes, (std::vector<std::pair<std::string, std::string>>{{"71", "Lyon"}, {"70", "Paris"}}));

  // The rows are keyed by label because their order is not the point here. "Bruges" has no country
  // number, and its country must come out blank rather than as the country of another place.
  std::map<std::string, std::string> paysDesLieux;
  for (const Ligne& l : Lignes(Chemin("ZEM_LIEU.DBF"))) {
    EXPECT_EQ(l.at("NDEP"), "0");
    paysDesLieux[l.at("LIBELLE")] = l.at("PAYS");
  }
  EXPECT_EQ(paysDesLieux["Annecy"], "France");
  EXPECT_EQ(paysDesLieux["Bruges"], "");

  const auto semaines = Lignes(Chemin("ZEM_PERIODE.DBF"));
  ASSERT_EQ(semaines.size(), 52u);
  for (std::size_t i = 0; i < 52; ++i) {
    EXPECT_EQ(semaines[i].at("IDENT"), std::to_string(i + 1));
    // The index runs from 0 while weeks are numbered from 1, hence i + 1. Week 3, the one put in
    // the set, is row 2 and must be "A"; the other 51 rows are "B".
    EXPECT_EQ(semaines[i].at("PERIODE"), i + 1 == 3 ? "A" : "B") << i + 1;
  }
}

TEST_F(Tamrel, UneBaseSansSemaineADonneCinquanteDeuxSemainesB) {
  // An empty set of weeks is a valid setting: it must still give a row for each of the 52 weeks,
  // not an empty file.
  WinPreference::InfosBaseCourante().SemainesQ1 = TypeDomaineHebdomadaire{};
  ASSERT_TRUE(Ecrire().Reussi);
  const auto semaines = Lignes(Chemin("ZEM_PERIODE.DBF"));
  ASSERT_EQ(semaines.size(), 52u);
  for (const Ligne& l : semaines) EXPECT_EQ(l.at("PERIODE"), "B");
}

// A file that fails in the middle of the set: the previous set stays whole
// with its ".BAK" files, no work file is left, the failing file is named.
TEST_F(Tamrel, UnFichierEnEchecNeRemplaceAucunFichierDuJeu) {
  // The set is written twice because the first writing into an empty folder has no earlier files
  // to keep as backups. After the second, the folder holds both the current files and the ".BAK"
  // files that the failed run must leave alone.
  ASSERT_TRUE(Ecrire().Reussi);
  ASSERT_TRUE(Ecrire().Reussi);  // the ".BAK" files of a first set
  // The snapshot maps each name to its contents, so comparing two of them detects a changed file,
  // a missing one and an added one. A work folder left behind would appear as an extra name even
  // though no contents can be read from it.
  std::map<std::string, std::string> avant;
  for (const auto& e : fs::directory_iterator(dossier_.chemin()))
    avant[e.path().filename().string()] = Contenu(e.path());

  // This subject would change ZEM_MATIERE.DBF if that file were replaced. Without a difference in
  // a file other than the failing one, a partial replacement could go unnoticed.
  TMatiere m{};
  m.Ident = 60;
  m.Code = "NEUF";
  m.Libelle = "Nouvelle";
  Inserer(WinMatiere::Unite(), m);
  TPonderation p{};
  p.Ident = 61;
  p.Valeur = 12345;  // five digits in a column of four: a different number if cut
  Inserer(WinPonderation::Unite(), p);

  const Z::TResultatTamrel r = Ecrire();
  EXPECT_FALSE(r.Reussi);
  // The result must name the file that stopped the set, and the reason must contain both the
  // column and the value, so that a user can find the record to correct.
  EXPECT_EQ(r.Fichier, "ZEM_PONDERATION.DBF");
  EXPECT_NE(r.Raison.find("VALEUR"), std::string::npos) << r.Raison;
  EXPECT_NE(r.Raison.find("12345"), std::string::npos) << r.Raison;
  // The list of written files is empty, not cut at the failing file: as none was put in place,
  // none may be reported as written.
  EXPECT_TRUE(r.Ecrits.empty());
  std::map<std::string, std::string> apres;
  for (const auto& e : fs::directory_iterator(dossier_.chemin()))
    apres[e.path().filename().string()] = Contenu(e.path());
  EXPECT_EQ(apres, avant);  // the subjects' file of before, no work folder
}

// A file of the destination that cannot be replaced, in the middle of the
// set (a folder of its name): the files put in place before it are taken
// back, with their ".BAK" files.
TEST_F(Tamrel, UnFichierIrremplacableRendLesFichiersDejaMisEnPlace) {
  ASSERT_TRUE(Ecrire().Reussi);
  ASSERT_TRUE(Ecrire().Reussi);
  // The file gives way to a folder of the same name with a file inside it. The contents matter: an
  // empty folder could be removed by a simple delete, whereas one that holds a file cannot, so the
  // replacement really does fail.
  fs::remove(dossier_.chemin() / "ZEM_SALLE.DBF");
  fs::create_directory(dossier_.chemin() / "ZEM_SALLE.DBF");
  // The stream is a temporary, closed and flushed at the end of this statement, so the text is on
  // disk before the snapshot is taken.
  std::ofstream(dossier_.chemin() / "ZEM_SALLE.DBF" / "ouvert.txt") << "tenu";
  // Unlike the snapshot of the previous test, this one goes into subfolders and keeps relative
  // paths, so the file inside the blocking folder is compared too. Folders are entered with a
  // fixed mark in place of contents, which makes a lost or added folder visible.
  auto arbre = [this] {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dossier_.chemin()))
      r[fs::relative(e.path(), dossier_.chemin()).string()] = e.is_regular_file() ? Contenu(e.path()) : "<dossier>";
    return r;
  };
  // The snapshot is taken after the folder has been put in place and before the new subject is
  // inserted. It is thus the exact state to which the failed run must return.
  const auto avant = arbre();
  TMatiere m{};
  m.Ident = 62;
  m.Code = "NEUF";
  m.Libelle = "Nouvelle";
  Inserer(WinMatiere::Unite(), m);
  const Z::TResultatTamrel r = Ecrire();
  EXPECT_FALSE(r.Reussi);
  // Here the data are valid and the failure comes while the files are being put in place. The
  // result still names the file concerned, and the list of written files is empty because the
  // earlier replacements were undone.
  EXPECT_EQ(r.Fichier, "ZEM_SALLE.DBF");
  EXPECT_TRUE(r.Ecrits.empty());
  EXPECT_EQ(arbre(), avant);
}

TEST_F(Tamrel, LesPlacesDeviennentDesMinutes) {
  // Monday to Friday but Wednesday, 4 places a day, half-hours, from 8:30.
  Grille(4, 2, {1, 1, 0, 1, 1, 0, 0});
  // The start of the day is not a full hour, so that a conversion that dropped the minutes would
  // be seen: 8:30 is minute 510, the offset in the expected places below.
  PremiereHeure(8, 30);
  EXPECT_EQ(Z::DebutJourneeBase(), 8 * 60 + 30);
  // A number of places is a duration, so the start of the day plays no part: 4 places of 30
  // minutes make 120. A negative number gives 0 and not a negative duration.
  const std::vector<std::pair<std::int64_t, std::int64_t>> minutes = {
      {-1, 0}, {0, 0}, {1, 30}, {4, 120}};
  for (const auto& [n, m] : minutes) EXPECT_EQ(Z::MinutesDePlaces(n), m) << n;
  // With 4 places a day, the day is p / 4 among the worked days and the place in it is p % 4. For
  // p = 8 that is the third worked day, Thursday since Wednesday is off, hence 3 * 1440 + 510. A
  // place outside 0 to 15 gives -1, which cannot be confused with a real minute.
  const std::vector<std::pair<std::int64_t, std::int64_t>> places = {
      {0, 510},                   // Monday, first place
      {5, 1440 + 540},            // Tuesday, second place
      {8, 3 * 1440 + 510},        // the third worked day is Thursday
      {15, 4 * 1440 + 510 + 90},  // Friday, last place
      {16, -1},                   // beyond the week
      {-1, -1},
  };
  for (const auto& [p, m] : places) EXPECT_EQ(Z::MinuteDeLaPlace(p), m) << p;
}

TEST_F(Tamrel, LesJoursCalendairesDUneSessionComptentLesJoursOuvres) {
  Grille(4, 2, {1, 1, 1, 1, 1, 0, 0});
  const TDateTime lundi = EncodeDate(2026, 12, 14);  // the base's week starts on Monday
  // DayOfWeek counts from Sunday as 1, so 2 is Monday. The assertion secures the premise of the
  // expected counts below, which would be wrong from another weekday.
  ASSERT_EQ(DayOfWeek(lundi), 2);
  // The function turns a number of worked days into the calendar days they span, counting the
  // first day. No worked day gives 0, and within one working week both numbers are equal.
  EXPECT_EQ(Z::JoursCalendairesSession(0, lundi), 0);
  EXPECT_EQ(Z::JoursCalendairesSession(1, lundi), 1);
  EXPECT_EQ(Z::JoursCalendairesSession(5, lundi), 5);
  // Six worked days from Monday use Monday to Friday and then the next Monday: the Saturday and
  // Sunday in between are counted, which gives 8.
  EXPECT_EQ(Z::JoursCalendairesSession(6, lundi), 8);  // over the weekend
  // Saturday and Sunday are not worked but belong to the span, so the single worked day is reached
  // on the third day, Monday.
  EXPECT_EQ(Z::JoursCalendairesSession(1, lundi + 5), 3);  // from Saturday
  // No worked day at all: the count ends instead of walking for ever.
  Grille(4, 2, {0, 0, 0, 0, 0, 0, 0});
  // The result is 7 whatever number of days was asked for here, one full turn of the week being
  // enough to know that no day is worked.
  EXPECT_EQ(Z::JoursCalendairesSession(3, lundi), 7);
}

TEST_F(Tamrel, UnePlaceDeSessionDevientUneMinuteDepuisSonPremierJour) {
  // The base's grid has half-hour places and 4 of them a day, while the sessions below have
  // quarter-hours and 10 places a day. The difference is deliberate in its effect: a conversion
  // using the base's grid for a session would give other minutes.
  Grille(4, 2, {1, 1, 1, 1, 1, 0, 0});
  // Inserts a session that has no slot yet and returns its record number, by which slots and
  // conversions refer to it. Four places an hour make 15 minutes a place.
  auto session = [](std::uint32_t ident, TDateTime debut) {
    TSessionConseil s{};
    s.Ident = ident;
    s.Libelle = "S" + std::to_string(ident);
    s.DateDebut = debut;
    s.PlacesParHeure = 4;
    s.DureeParJour = 10;
    return Inserer(WinSessionConseil::Unite(), s);
  };
  // A slot gives the hour of one place of a session's day. The place with number 0 gives the hour
  // the day of that session begins; session b has a second slot to show that the first one is
  // taken.
  auto plage = [](std::uint32_t ident, std::uint32_t s, std::uint32_t place, int h, int m) {
    THoraireSession x{};
    x.Ident = ident;
    x.SessionConseil = s;
    x.PlaceDansJour = place;
    x.Libelle = Horaires::FormaterHeure(h, m, '0');
    Inserer(WinHoraireSession::Unite(), x);
  };
  const TDateTime lundi = EncodeDate(2026, 12, 14);
  // All three sessions begin on the same Monday, and the grid works five days from Monday, so the
  // day after the first is a worked one in the expected values.
  const std::uint32_t a = session(801, lundi), b = session(802, lundi), sansPlage = session(803, lundi);
  plage(901, a, 0, 17, 0);
  plage(902, b, 0, 18, 15);
  plage(903, b, 1, 18, 30);
  // The session without a slot of its own gets 0, not the next session's hour.
  EXPECT_EQ(Z::DebutJourneeSession(a), 17 * 60);
  EXPECT_EQ(Z::DebutJourneeSession(b), 18 * 60 + 15);
  EXPECT_EQ(Z::DebutJourneeSession(sansPlage), 0);
  // The value 0xFFFF stands for the absence of a place and gives -1, as does the 32-bit value of
  // the next line. Neither may be divided into days and walked like an ordinary place.
  EXPECT_EQ(Z::MinuteDansSession(0xFFFF, a), -1);
  EXPECT_EQ(Z::MinuteDansSession(0xFFFFFFFF, a), -1);  // no walk over billions of days
  // The minute is the session's first hour plus 15 minutes a place: 17 * 60 for session a, then 2
  // places, 30 minutes.
  EXPECT_EQ(Z::MinuteDansSession(2, a), 17 * 60 + 30);
  EXPECT_EQ(Z::MinuteDansSession(2, b), 18 * 60 + 15 + 30);
  // Place 12 is divided by the session's 10 places a day: one whole day, 1440 minutes, and 2
  // places, 30 minutes, after 18:15.
  EXPECT_EQ(Z::MinuteDansSession(12, b), 1440 + 18 * 60 + 15 + 30);  // the next day
  EXPECT_EQ(Z::MinuteDansSession(1, sansPlage), 15);
  EXPECT_EQ(Z::MinutesDePlacesSession(-1, a), 0);
  // A duration in a session's places leaves out the session's first hour: 3 quarter-hours make 45.
  // As in the base's grid, a negative number gives 0.
  EXPECT_EQ(Z::MinutesDePlacesSession(3, a), 45);
}

TEST_F(Tamrel, LeRangDUneRessourceEstSaPositionDansLIndexDeSesNoms) {
  TProfesseur p{};
  p.Ident = 3001;
  p.Nom = "ZZZ";
  const std::uint32_t n = Inserer(WinProfesseur::Unite(), p);
  const std::uint32_t rang = Xi::RangDe(WinProfesseur::Unite().Handle(), n, 3);
  // A rank of 0 means that the record was not found, and it is also the expected answer for
  // invalid input below. Without this check the comparisons could hold between two zeros.
  ASSERT_GT(rang, 0u);
  EXPECT_EQ(Z::RangRessource(0, n), rang);
  EXPECT_EQ(Z::RangRessource(0x80, n), rang);  // the mark bit ignored
  // The genre selects the table in which the rank is looked up; 0 is the teachers'. A genre
  // without a table of resources gives 0, as does record number 0, which refers to no record.
  EXPECT_EQ(Z::RangRessource(5, n), 0u);
  EXPECT_EQ(Z::RangRessource(0, 0), 0u);
}

// A run restricted to one establishment of two: the other's classes,
// partitions, parts and constraints are absent, the identifiers keep their
// positions among all records and the references still name them.
TEST_F(Tamrel, UnRunRestreintGardeLesPositionsEtLesReferences) {
  TEtablissement e1{}, e2{};
  e1.Ident = 501;
  e1.NumeroRNE = "0740001A";
  e2.Ident = 502;
  e2.NumeroRNE = "0740002B";
  // The establishments are referred to by these record numbers in the classes. The codes in
  // NumeroRNE serve at the end to recognise which establishment was written.
  const std::uint32_t n1 = Inserer(WinEtablissement::Unite(), e1);
  const std::uint32_t n2 = Inserer(WinEtablissement::Unite(), e2);
  // "A2" of the other establishment sorts before "B1" of ours.
  TClasse autre{}, notre{};
  autre.Ident = 601;
  autre.Nom = "A2";
  autre.Etablissement = n2;
  notre.Ident = 602;
  notre.Nom = "B1";
  notre.Etablissement = n1;
  // The other establishment's class is inserted first and also sorts first by name. It therefore
  // takes an earlier position than ours, and a run that numbered its rows afresh would give our
  // class a different identifier.
  const std::uint32_t cAutre = Inserer(WinClasse::Unite(), autre);
  const std::uint32_t cNotre = Inserer(WinClasse::Unite(), notre);
  TPartition pAutre{}, pNotre{};
  pAutre.Ident = 701;
  pAutre.Nom = "LV";
  pAutre.Classe = cAutre;
  pNotre.Ident = 702;
  pNotre.Nom = "LV";
  pNotre.Classe = cNotre;
  // Both partitions have the same name "LV", so a reference found by name could lead to the wrong
  // one. They differ by their class, through which they belong to an establishment.
  const std::uint32_t nAutre = Inserer(WinPartition::Unite(), pAutre);
  const std::uint32_t nNotre = Inserer(WinPartition::Unite(), pNotre);
  TPartieDeClasse partieAutre{}, partieNotre{};
  partieAutre.Ident = 801;
  partieAutre.Nom = "A2 ANG";
  partieAutre.Classe = cAutre;
  partieAutre.Partition = nAutre;
  partieNotre.Ident = 802;
  partieNotre.Nom = "B1 ANG";
  partieNotre.Classe = cNotre;
  partieNotre.Partition = nNotre;
  Inserer(WinPartieDeClasse::Unite(), partieAutre);
  Inserer(WinPartieDeClasse::Unite(), partieNotre);
  TContrainteMatiereClasse kAutre{}, kNotre{};
  kAutre.Ident = 901;
  kAutre.Classe = cAutre;
  kNotre.Ident = 902;
  kNotre.Classe = cNotre;
  // The constraints carry no name at all: the class is the only thing that ties them to an
  // establishment, and the only thing by which the written row can be recognised.
  Inserer(WinContrainteMatiereClasse::Unite(), kAutre);
  Inserer(WinContrainteMatiereClasse::Unite(), kNotre);
  // Students of each establishment's class and one without class; a
  // course for each class.
  auto eleve = [](std::uint32_t ident, const char* nom, std::uint32_t classe) {
    TEleve e{};
    e.Ident = ident;
    e.Nom = nom;
    const std::uint32_t n = Inserer(WinEleve::Unite(), e);
    if (classe) {
      TRelationRessourceEleve l{};
      l.Ident = ident + 50;
      l.GenreRessource = 2;
      l.NumeroRessource = classe;
      l.NumeroEleve = n;
      Inserer(WinRelationRessourceEleve::Unite(), l);
    }
    return n;
  };
  eleve(1001, "AUTRE", cAutre);
  const std::uint32_t eNotre = eleve(1002, "NOTRE", cNotre);
  eleve(1003, "SANSCLASSE", 0);
  // Inserts a course and its link to a class. DansDomaine must be true, since a teaching course
  // outside the displayed weeks is not written, and the link covers all 52 weeks, so no row is
  // left out for a reason other than the establishment.
  auto cours = [](std::uint32_t ident, std::uint32_t classe) {
    TCours c{};
    c.Ident = ident;
    c.DansDomaine = true;
    const std::uint32_t n = Inserer(WinCours::Unite(), c);
    TRelationCoursRessource l{};
    l.Ident = ident + 50;
    l.Cours = n;
    l.GenreRessource = 2;
    l.Ressource = classe;
    for (int semaine = 1; semaine <= 52; ++semaine) l.DomaineRelation.Inclure(semaine);
    Inserer(WinRelationCoursRessource::Unite(), l);
    return n;
  };
  cours(1101, cAutre);
  const std::uint32_t coursNotre = cours(1102, cNotre);
  // Inserting the second establishment made it the current one. The restricted run works on the
  // current establishment, so the first must be made current again after the last insertion and
  // before the writing.
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(n1));

  const Z::TResultatTamrel r = Z::EcrireFichiersTamrel(dossier_.chemin().string(), true);
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  // Takes the unit as auto& so that one lambda serves tables of different types. Index 3 is the
  // one whose positions identify the classes, partitions and students here; the courses use index
  // 7 and are looked up separately.
  auto rang = [](auto& unite, std::uint32_t n) { return std::to_string(Xi::RangDe(unite.Handle(), n, 3)); };

  const auto classes = Lignes(Chemin("ZEM_CLASSE.DBF"));
  std::vector<std::string> noms;
  for (const Ligne& l : classes) noms.push_back(l.at("NOM"));
  EXPECT_EQ(std::count(noms.begin(), noms.end(), "A2"), 0);
  // The count is asserted before the loop that looks at the row, so the checks on "B1" are certain
  // to run, and exactly once.
  ASSERT_EQ(std::count(noms.begin(), noms.end(), "B1"), 1);
  const std::string identNotre = rang(WinClasse::Unite(), cNotre);
  // "A2" stays in the index although it is not written, so "B1" cannot be at position 1. This
  // shows that the restriction filters the rows without renumbering them.
  EXPECT_NE(identNotre, "1");  // the other's class keeps its position
  for (const Ligne& l : classes)
    if (l.at("NOM") == "B1") {
      EXPECT_EQ(l.at("IDENT"), identNotre);
      // The establishment's code is written in the class's own row, and a class without a calendar
      // has 0 there.
      EXPECT_EQ(l.at("NRNE"), "0740001A");
      EXPECT_EQ(l.at("NCAL"), "0");
    }
  const auto partitions = Lignes(Chemin("ZEM_PARTITION.DBF"));
  ASSERT_EQ(partitions.size(), 1u);
  EXPECT_EQ(partitions[0].at("IDENT"), rang(WinPartition::Unite(), nNotre));
  // The reference must equal the identifier found in the classes' file, not merely the one
  // expected from the base: the two files have to agree after the filtering.
  EXPECT_EQ(partitions[0].at("CLASSE"), identNotre);
  for (const Ligne& l : Lignes(Chemin("ZEM_PARTIE.DBF"))) {
    EXPECT_NE(l.at("NOM"), "A2 ANG");
    if (l.at("NOM") == "B1 ANG") {
      EXPECT_EQ(l.at("PARTITION"), partitions[0].at("IDENT"));
    }
  }
  const auto contraintes = Lignes(Chemin("ZEM_CNTMATIERECLASSE.DBF"));
  ASSERT_EQ(contraintes.size(), 1u);
  EXPECT_EQ(contraintes[0].at("CLASSE"), identNotre);

  const auto etablissements = Lignes(Chemin("ZEM_ETAB.DBF"));
  ASSERT_EQ(etablissements.size(), 1u);
  EXPECT_EQ(etablissements[0].at("NUM"), "0740001A");
  std::set<std::string> eleves;
  for (const Ligne& l : Lignes(Chemin("ZEM_ELEVE.DBF"))) {
    eleves.insert(l.at("NOM"));
    if (l.at("NOM") == "NOTRE") {
      EXPECT_EQ(l.at("IDENT"), rang(WinEleve::Unite(), eNotre));
      EXPECT_EQ(l.at("ICLASSE"), identNotre);
    }
  }
  // The student without a class is kept in the restricted run: no class ties that student to the
  // other establishment. The other establishment's student is absent.
  EXPECT_EQ(eleves, (std::set<std::string>{"NOTRE", "SANSCLASSE"}));
  const auto lesCours = Lignes(Chemin("ZEM_COURS.DBF"));
  ASSERT_EQ(lesCours.size(), 1u);
  // Courses are identified by their position in index 7, so the general lambda with index 3 would
  // give a number that does not match the file.
  const std::string identCours = std::to_string(Xi::RangDe(WinCours::Unite().Handle(), coursNotre, 7));
  EXPECT_EQ(lesCours[0].at("IDENT"), identCours);
  const auto liensCours = Lignes(Chemin("ZEM_RELATIONCOURS.DBF"));
  ASSERT_EQ(liensCours.size(), 1u);
  // The course link is filtered with its course and its class, and both references keep the
  // positions they have in the full base.
  EXPECT_EQ(liensCours[0].at("COURS"), identCours);
  EXPECT_EQ(liensCours[0].at("RESSOURCE"), identNotre);

  // Unrestricted, both establishments' classes are there.
  ASSERT_TRUE(Ecrire().Reussi);
  // The two names are counted instead of the rows, because the new base may hold classes of its
  // own. Two here means that the earlier absence of "A2" came from the restriction and not from
  // its data.
  std::size_t toutes = 0;
  for (const Ligne& l : Lignes(Chemin("ZEM_CLASSE.DBF"))) toutes += l.at("NOM") == "A2" || l.at("NOM") == "B1";
  EXPECT_EQ(toutes, 2u);
  // The expected number is read from the table, since the fixture's base may already have an
  // establishment besides the two inserted here.
  EXPECT_EQ(Lignes(Chemin("ZEM_ETAB.DBF")).size(), Xi::NombreArticles(WinEtablissement::Unite().Handle()));
  EXPECT_EQ(Lignes(Chemin("ZEM_ELEVE.DBF")).size(), 3u);
  EXPECT_EQ(Lignes(Chemin("ZEM_COURS.DBF")).size(), 2u);
}

TEST_F(Tamrel, LesProfesseursEtLeursAbsencesSeReferentParLeurRang) {
  TProfesseur p{};
  p.Ident = 3001;
  p.Nom = "ZOLA";
  p.Prenom = "Emile";
  const std::uint32_t n = Inserer(WinProfesseur::Unite(), p);
  TAbsence a{}, b{};
  a.Ident = 3101;
  a.Professeur = n;
  // The unsigned field receives 0xFFFFFFFF, which must come out as "-1" and not be looked up as a
  // record number. The second absence has a real replacement, whose number becomes a rank.
  a.Remplacant = static_cast<std::uint32_t>(-1);
  b.Ident = 3102;
  b.Professeur = n;
  b.Remplacant = n;
  b.PlaceDebut = 2;
  Inserer(WinAbsence::Unite(), a);
  Inserer(WinAbsence::Unite(), b);
  ASSERT_TRUE(Ecrire().Reussi);
  const std::string rang = std::to_string(Xi::RangDe(WinProfesseur::Unite().Handle(), n, 3));
  bool vu = false;
  for (const Ligne& l : Lignes(Chemin("ZEM_PROFESSEUR.DBF")))
    if (l.at("NOM") == "ZOLA") {
      vu = true;
      EXPECT_EQ(l.at("IDENT"), rang);
      EXPECT_EQ(l.at("PRENOM"), "Emile");
      // The maiden name and the second telephone number have no source here, so the columns must
      // be blank; the row itself is still written.
      EXPECT_EQ(l.at("JEUNEFILLE"), "");  // no details record
      EXPECT_EQ(l.at("NUMEROTEL2"), "");
    }
  EXPECT_TRUE(vu);
  std::vector<std::string> remplacants;
  for (const Ligne& l : Lignes(Chemin("ZEM_ABSENCE.DBF"))) {
    EXPECT_EQ(l.at("PROFESSEUR"), rang);
    remplacants.push_back(l.at("REMPLACANT"));
  }
  // The order of the absences in the file is not what is tested, so the values are sorted. "-1"
  // comes before a rank because the minus sign precedes the digits in character order.
  std::sort(remplacants.begin(), remplacants.end());
  EXPECT_EQ(remplacants, (std::vector<std::string>{"-1", rang}));
}

// The old relations of a base read from the old format, in the order of
// their first index whatever the order they were made in, their resources
// by rank.
TEST_F(Tamrel, LesRelationsAnciennesSuiventLeurPremierIndex) {
  TProfesseur p{};
  p.Ident = 3201;
  p.Nom = "AAA";
  const std::uint32_t prof = Inserer(WinProfesseur::Unite(), p);
  TSalle s{};
  s.Ident = 3202;
  s.Nom = "S1";
  const std::uint32_t salle = Inserer(WinSalle::Unite(), s);
  // The old relations live in a store of their own that must exist before the first one is added.
  // It is created for this test and taken down after the writing.
  WinRelat::CreerStockRelations();
  TRelationAncienne avecSalle{}, avecProf{};
  // Genre 4 is a room and genre 0 a teacher. The two relations join the same pair in opposite
  // directions, so that the first resource alone decides their order.
  avecSalle.Genre1 = 4;
  avecSalle.Ressource1 = salle;
  avecSalle.Genre2 = 0;
  avecSalle.Ressource2 = prof;
  avecProf.Genre1 = 0;
  avecProf.Ressource1 = prof;
  avecProf.Genre2 = 4;
  avecProf.Ressource2 = salle;
  // The relation starting with the room is added first, yet the teacher's must be written first. A
  // file following the order of creation would have the two rows exchanged.
  ASSERT_TRUE(WinRelat::AjouterRelationAncienne(avecSalle));
  ASSERT_TRUE(WinRelat::AjouterRelationAncienne(avecProf));
  const Z::TResultatTamrel r = Ecrire();
  // The store is destroyed as soon as the set is written and before the assertions that follow, so
  // that one of them failing cannot leave it in place for the next test.
  WinRelat::DetruireStockRelations();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  const std::string rangProf = std::to_string(Xi::RangDe(WinProfesseur::Unite().Handle(), prof, 3));
  const std::string rangSalle = std::to_string(Xi::RangDe(WinSalle::Unite().Handle(), salle, 3));
  const auto lignes = Lignes(Chemin("ZEM_RELATIONRESSOURCE.DBF"));
  ASSERT_EQ(lignes.size(), 2u);
  // The whole row is compared, which also checks that the partition is 0 and that there is no
  // further column. IDENT is 1 because it numbers the written relations, not the resources.
  EXPECT_EQ(lignes[0], (Ligne{{"IDENT", "1"}, {"RESSOURCE1", rangProf}, {"GENRE1", "Professeur"},
                              {"RESSOURCE2", rangSalle}, {"GENRE2", "Salle"}, {"PARTITION", "0"}}));
  EXPECT_EQ(lignes[1].at("IDENT"), "2");
  EXPECT_EQ(lignes[1].at("GENRE1"), "Salle");
  EXPECT_EQ(lignes[1].at("RESSOURCE2"), rangProf);
}

// An independent reading of the set of a generated collège: every
// identifier sequence increases, every reference names a row of the file it
// refers to (0 naming none).
TEST_F(Tamrel, LesReferencesDuCollegeGenereNommentDesLignesExistantes) {
  generateur::TBaseGeneree base;
  std::string erreur;
  // The class courses, students and guardians come from a generated base instead of records put in
  // by hand, so the links between files are numerous and not chosen to suit the expected answers.
  // The generator's own message is printed if it fails.
  ASSERT_TRUE(generateur::Generer(7, generateur::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(generateur::RemplacementsEtJourFerie(base, 3));
  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;

  // The files identified by Idents follow their names, not their IDENT.
  const std::set<std::string> parIdent = {"ZEM_VILLE.DBF", "ZEM_RESPONSABLE.DBF", "ZEM_RESPONSABLESELEVE.DBF"};
  // For each file, the identifiers found in its rows. They are gathered from the whole set before
  // any reference is checked, because a file may refer to one written after it or, as with a
  // parent course, to a later row of its own.
  std::map<std::string, std::set<std::string>> idents;
  std::size_t semaines = 0;
  for (const std::string& nom : r.Ecrits) {
    // Starting at 0 also requires the first identifier of each checked file to be at least 1. That
    // matters because 0 in a reference means that nothing is referred to.
    long precedent = 0;
    for (const Ligne& l : Lignes(Chemin(nom))) {
      // Week columns hold 0 or 1.
      for (const auto& [colonne, valeur] : l)
        if (colonne.rfind("D_", 0) == 0 || colonne.rfind("DOM", 0) == 0) {
          // The count shows that the test on week columns found some. If no column had one of
          // these prefixes, the loop would pass without having compared a value.
          ++semaines;
          EXPECT_TRUE(valeur == "0" || valeur == "1") << nom << " " << colonne << " " << valeur;
        }
      // The files of boarding arrangements call their identifier NREG instead of IDENT. A row with
      // neither column has nothing that another file could refer to and is passed over.
      const auto i = l.find("IDENT") != l.end() ? l.find("IDENT") : l.find("NREG");
      if (i == l.end()) continue;
      const long v = std::stol(i->second);
      if (!parIdent.count(nom)) {
        // Strictly greater, so a repeated identifier fails too. The files identified by Idents are
        // exempt from the order, but their identifiers are still recorded below as possible
        // targets.
        EXPECT_GT(v, precedent) << nom;
      }
      precedent = v;
      idents[nom].insert(i->second);
    }
  }
  EXPECT_GT(semaines, 0u);
  // Every place of the week grid as a minute inside the week (-1 for a
  // course not placed).
  const std::int64_t semaine = 7 * 1440;
  std::size_t places = 0;
  for (const Ligne& l : Lignes(Chemin("ZEM_COURS.DBF"))) {
    // Council courses leave PLACEMN blank, which stoll could not read, and a child course holds a
    // minute relative to its parent, not one of the week. Both are left out of the range check.
    if (l.at("STATUT") != "Enseignement" || l.at("PARENTE") == "Fils") continue;
    const std::int64_t m = std::stoll(l.at("PLACEMN"));
    ++places;
    EXPECT_TRUE(m == -1 || (m >= 0 && m < semaine)) << m;
  }
  EXPECT_GT(places, 20u);
  for (const Ligne& l : Lignes(Chemin("ZEM_CONSTANTE.DBF")))
    for (const char* c : {"DEBMNPENSI", "FINMNPENSI"}) {
      // The half-board limits follow the same rule as the places: a minute of the week, or -1 when
      // the place cannot be converted.
      const std::int64_t m = std::stoll(l.at(c));
      EXPECT_TRUE(m == -1 || (m >= 0 && m < semaine)) << c << " " << m;
    }
  // Each entry reads: this file, this column, names a row of that file. Columns whose target
  // depends on a genre in the same row, such as RESSOURCE in ZEM_RELATIONCOURS.DBF, do not fit
  // this form and are not listed. A new reference column with a fixed target belongs here.
  const std::vector<std::tuple<std::string, std::string, std::string>> references = {
      {"ZEM_PROFESSEUR.DBF", "CIVILITE", "ZEM_CIVILITE.DBF"},
      {"ZEM_PROFESSEUR.DBF", "DISCIPLINE", "ZEM_DISCIPLINE.DBF"},
      {"ZEM_GROUPE.DBF", "NIVEAU", "ZEM_NIVEAU.DBF"},
      {"ZEM_CLASSE.DBF", "NIVEAUCP", "ZEM_NIVEAU.DBF"},
      {"ZEM_CLASSE.DBF", "PPRINCIP1", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_CLASSE.DBF", "PPRINCIP2", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_PARTITION.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_PARTIE.DBF", "PARTITION", "ZEM_PARTITION.DBF"},
      {"ZEM_SALLE.DBF", "SITE", "ZEM_SITE.DBF"},
      {"ZEM_CNTMATIERECLASSE.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_CNTMATIERECLASSE.DBF", "MATIERE1", "ZEM_MATIERE.DBF"},
      {"ZEM_CNTMATIERECLASSE.DBF", "MATIERE2", "ZEM_MATIERE.DBF"},
      {"ZEM_RELATIONPROFMATIERE.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_RELATIONPROFMATIERE.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_RELATIONPROFNIVEAU.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_RELATIONPROFNIVEAU.DBF", "NIVEAU", "ZEM_NIVEAU.DBF"},
      {"ZEM_PROFINCOMPATIBLE.DBF", "PROF1", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_PROFINCOMPATIBLE.DBF", "PROF2", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_ABSENCE.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_ABSENCE.DBF", "MOTIF", "ZEM_MOTIFDABSENCE.DBF"},
      {"ZEM_ABSENCE.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_COURS.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_COURS.DBF", "DISCIPLINE", "ZEM_DISCIPLINE.DBF"},
      {"ZEM_COURS.DBF", "PRESIDENT", "ZEM_PRESIDENT.DBF"},
      {"ZEM_COURS.DBF", "COURSPERE", "ZEM_COURS.DBF"},
      {"ZEM_COURS.DBF", "ALTERNANCE", "ZEM_ALTERNANCE.DBF"},
      {"ZEM_COURS.DBF", "MODALITE", "ZEM_MODALITE.DBF"},
      {"ZEM_COURS.DBF", "SITE", "ZEM_SITE.DBF"},
      {"ZEM_COURS.DBF", "PONDERAT", "ZEM_PONDERATION.DBF"},
      {"ZEM_COURS.DBF", "LIBELLE", "ZEM_LIBELLECOURS.DBF"},
      {"ZEM_RELATIONCOURS.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_RELATIONCOURS.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_RELATIONCOURS.DBF", "ALTERNANCE", "ZEM_ALTERNANCE.DBF"},
      {"ZEM_RELATIONCOURS.DBF", "PONDERAT", "ZEM_PONDERATION.DBF"},
      {"ZEM_PRECISION.DBF", "RELATCOURS", "ZEM_RELATIONCOURS.DBF"},
      {"ZEM_PRECISION.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_PRECISION.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_PRESIDENT.DBF", "CIVILITE", "ZEM_CIVILITE.DBF"},
      {"ZEM_SESSIONCONSEIL.DBF", "PERSESSCON", "ZEM_PERIODESESSIONCONSEIL.DBF"},
      {"ZEM_CONSEILDECLASSE.DBF", "SESSION", "ZEM_SESSIONCONSEIL.DBF"},
      {"ZEM_CONSEILDECLASSE.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_HORAIRESESSION.DBF", "SESSION", "ZEM_SESSIONCONSEIL.DBF"},
      {"ZEM_INDISPONIBILITECONSEIL.DBF", "CONSEIL", "ZEM_CONSEILDECLASSE.DBF"},
      {"ZEM_INDISPONIBILITEPARTICIPANT.DBF", "SESSION", "ZEM_SESSIONCONSEIL.DBF"},
      {"ZEM_ELEVECONSEIL.DBF", "ELEVE", "ZEM_ELEVE.DBF"},
      {"ZEM_ELEVECONSEIL.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_PARENTDELEVECONSEIL.DBF", "CIVILITE", "ZEM_CIVILITE.DBF"},
      {"ZEM_AUTREPARTICIPANTCONSEIL.DBF", "CIVILITE", "ZEM_CIVILITE.DBF"},
      {"ZEM_CONVOCATION.DBF", "CONSEIL", "ZEM_CONSEILDECLASSE.DBF"},
      {"ZEM_COURSGENANTSESSION.DBF", "SESSION", "ZEM_SESSIONCONSEIL.DBF"},
      {"ZEM_COURSGENANTSESSION.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_MEF.DBF", "NIVEAU", "ZEM_NIVEAU.DBF"},
      {"ZEM_RELATIONCLASSEMEF.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_RELATIONCLASSEMEF.DBF", "MEF", "ZEM_MEF.DBF"},
      {"ZEM_RELATIONMATIEREMEF.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_RELATIONMATIEREMEF.DBF", "MEF", "ZEM_MEF.DBF"},
      {"ZEM_SERVICEPREV.DBF", "IDENTPERE", "ZEM_SERVICEPREV.DBF"},
      {"ZEM_SERVICEPREV.DBF", "DISCIPLINE", "ZEM_DISCIPLINE.DBF"},
      {"ZEM_SERVICEPREV.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_SERVICEPREV.DBF", "MEF", "ZEM_MEF.DBF"},
      {"ZEM_SERVICEPREV.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_SERVICEPREV.DBF", "MODALITE", "ZEM_MODALITE.DBF"},
      {"ZEM_SERVICEPREV.DBF", "PONDERAT", "ZEM_PONDERATION.DBF"},
      {"ZEM_RESPONSABLESELEVE.DBF", "IRESP1", "ZEM_RESPONSABLE.DBF"},
      {"ZEM_RESPONSABLESELEVE.DBF", "IRESP2", "ZEM_RESPONSABLE.DBF"},
      {"ZEM_RESPONSABLESELEVE.DBF", "IELEVE", "ZEM_ELEVE.DBF"},
      {"ZEM_RESPONSABLE.DBF", "ICIVILIT", "ZEM_CIVILITE.DBF"},
      {"ZEM_RESPONSABLE.DBF", "IVILLE", "ZEM_VILLE.DBF"},
      {"ZEM_ELEVE.DBF", "IMEF", "ZEM_MEF.DBF"},
      {"ZEM_ELEVE.DBF", "ICLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_ELEVE.DBF", "IG1", "ZEM_GROUPE.DBF"},
      {"ZEM_ELEVE.DBF", "IG2", "ZEM_GROUPE.DBF"},
      {"ZEM_ELEVE.DBF", "IREGIME", "ZEM_REGIME.DBF"},
      {"ZEM_ELEVE.DBF", "IREGSORT", "ZEM_REGIMESORTIE.DBF"},
      {"ZEM_MATIEREELEVE.DBF", "IMAT", "ZEM_MATIERE.DBF"},
      {"ZEM_MATIEREELEVE.DBF", "IELE", "ZEM_ELEVE.DBF"},
      {"ZEM_SERVICEREPART.DBF", "IDENTPERE", "ZEM_SERVICEREPART.DBF"},
      {"ZEM_SERVICEREPART.DBF", "DISCIPLINE", "ZEM_DISCIPLINE.DBF"},
      {"ZEM_SERVICEREPART.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_SERVICEREPART.DBF", "PROFINIT", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_SERVICEREPART.DBF", "MATIERE", "ZEM_MATIERE.DBF"},
      {"ZEM_RELATIONSERVICEREPARTCOURS.DBF", "SERVICE", "ZEM_SERVICEREPART.DBF"},
      {"ZEM_RELATIONSERVICEREPARTCOURS.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_RELATIONSERVICEREPARTCOURS.DBF", "PROFESSEUR", "ZEM_PROFESSEUR.DBF"},
      {"ZEM_RELATIONSERVICEREPARTCLASSE.DBF", "SERVICE", "ZEM_SERVICEREPART.DBF"},
      {"ZEM_RELATIONSERVICEREPARTCLASSE.DBF", "CLASSE", "ZEM_CLASSE.DBF"},
      {"ZEM_RELATIONCOURSSERVICEPREV.DBF", "COURS", "ZEM_COURS.DBF"},
      {"ZEM_RELATIONCOURSSERVICEPREV.DBF", "SERVPREV", "ZEM_SERVICEPREV.DBF"},
  };
  // Two counts keep the check from being empty: the total over the set, and the number for each
  // file, from which the files that the collège must fill are verified one by one.
  std::size_t nommees = 0;
  std::map<std::string, std::size_t> parFichier;
  for (const auto& [fichier, colonne, cible] : references)
    for (const Ligne& l : Lignes(Chemin(fichier))) {
      const std::string& v = l.at(colonne);
      // A blank column and 0 both mean no reference. Any other value, -1 included, has to be found
      // among the target's identifiers.
      if (v.empty() || v == "0") continue;
      ++nommees;
      ++parFichier[fichier];
      // A target without recorded identifiers gives an empty set, so a reference to an empty file
      // fails here rather than being ignored.
      EXPECT_EQ(idents[cible].count(v), 1u) << fichier << " " << colonne << " " << v;
    }
  EXPECT_GT(nommees, 50u);  // the collège's references were read, not skipped
  // The generated collège fills these: their references were checked.
  for (const char* f : {"ZEM_COURS.DBF", "ZEM_RELATIONCOURS.DBF", "ZEM_ELEVE.DBF", "ZEM_RESPONSABLESELEVE.DBF",
                        "ZEM_RESPONSABLE.DBF"})
    EXPECT_GT(parFichier[f], 0u) << f;
  EXPECT_FALSE(Lignes(Chemin("ZEM_ABSENCE.DBF")).empty());
}

// The row of a file whose column holds the value.
const Ligne* LigneOu(const std::vector<Ligne>& lignes, const std::string& colonne, const std::string& valeur) {
  // The first matching row is returned when several match. The pointer leads into the caller's
  // vector: it is valid as long as that vector lives and is not assigned again, so the rows must
  // be kept in a variable and not passed as a temporary.
  for (const Ligne& l : lignes)
    if (l.at(colonne) == valeur) return &l;
  // A null result is also used as an expected answer, to show that a record was left out of a
  // file. Tests that go on to read the row assert first that the pointer is not null.
  return nullptr;
}

// Gives a record's expected identifier as the text found in a file. The index must be the one the
// file is ordered by: 3 by default, 7 for courses and 4 for planned services. Index 0 is used
// once, to compare with the records' own order.
std::string Rang(TUniteTable& unite, std::uint32_t numero, std::uint32_t index = 3) {
  return std::to_string(Xi::RangDe(unite.Handle(), numero, index));
}

// A council session from the base's Monday, quarter-hours, 10 places a
// day, its first slot at the hour given (none when h is negative).
std::uint32_t Session(std::uint32_t ident, int h, int m) {
  // The label is built from the Ident, so that Session(6100, ...) can be found in the file as
  // "S6100".
  TSessionConseil s{};
  s.Ident = ident;
  s.Libelle = "S" + std::to_string(ident);
  s.DateDebut = EncodeDate(2026, 12, 14);
  s.PlacesParHeure = 4;
  s.DureeParJour = 10;
  // The session's number is kept before the slot is inserted, because the slot needs it as its
  // reference and the caller gets it back.
  const std::uint32_t n = Inserer(WinSessionConseil::Unite(), s);
  if (h >= 0) {
    THoraireSession x{};
    // The slot's Ident is offset by 1000 from the session's, which keeps several sessions' slots
    // distinct. Its place in the day stays at 0, the first one, so its hour is the start of the
    // session's day.
    x.Ident = ident + 1000;
    x.SessionConseil = n;
    x.Libelle = Horaires::FormaterHeure(h, m, '0');
    Inserer(WinHoraireSession::Unite(), x);
  }
  return n;
}

// The courses: the teaching courses of the displayed weeks with their
// places as minutes (a child's relative to its parent, -1 for one not
// placed), the council courses with their session's minutes only when a
// council names them, the links of the courses written.
TEST_F(Tamrel, LesCoursDonnentLeursPlacesEnMinutesEtLeursSemaines) {
  // Four worked days of 4 half-hour places make a week of 16 places, 0 to 15. Place 5 is then
  // Tuesday's second, and place 16 the first one outside the week.
  Grille(4, 2, {1, 1, 0, 1, 1, 0, 0});
  PremiereHeure(8, 30);
  TMatiere ma{}, mb{};
  ma.Ident = 4001;
  ma.Code = "AAA";
  mb.Ident = 4002;
  mb.Code = "BBB";
  const std::uint32_t na = Inserer(WinMatiere::Unite(), ma);
  const std::uint32_t nb = Inserer(WinMatiere::Unite(), mb);
  TPresidentConseil pr{};
  pr.Ident = 4003;
  pr.Nom = "DUPONT";
  const std::uint32_t president = Inserer(WinPresidentConseil::Unite(), pr);
  // Builds a course without inserting it, so that the caller can complete the parent, the subject
  // or the weeks first. State 3 is the one written as "Pose".
  auto cours = [](std::uint32_t ident, std::uint8_t statut, bool domaine, std::int32_t place, std::int32_t duree) {
    TCours c{};
    c.Ident = ident;
    c.StatutCours = statut;
    c.DansDomaine = domaine;
    c.Place = place;
    c.Duree = duree;
    c.Etat = 3;
    return c;
  };
  // This course is the parent: it is placed on Tuesday at 9:00 for two places. Its weeks are 1 and
  // 3 with a gap between them, so that the week columns cannot pass by being filled as one range.
  TCours place = cours(4101, 0, true, 5, 2);
  place.Matiere = na;
  place.Parente = 1;
  place.CoursFilsVolatiles = true;
  place.DomaineCours.Inclure(1);
  place.DomaineCours.Inclure(3);
  const std::uint32_t nPlace = Inserer(WinCours::Unite(), place);
  // The child's place 1 is an offset from its parent. It refers to the parent's record number, so
  // the parent has to be inserted first.
  TCours fils = cours(4102, 0, true, 1, 1);
  fils.Parente = 2;
  fils.CoursPere = nPlace;
  fils.Matiere = na;
  const std::uint32_t nFils = Inserer(WinCours::Unite(), fils);
  // Place 16 equals the number of places of the week and so lies just outside it. The minute
  // becomes -1 while the raw place is still written as it is.
  const std::uint32_t nNonPlace = Inserer(WinCours::Unite(), cours(4103, 0, true, 16, 2));
  // A teaching course that is not among the displayed weeks: neither its row nor its link may
  // appear.
  const std::uint32_t nHors = Inserer(WinCours::Unite(), cours(4104, 0, false, 0, 1));
  // The council course without council comes before the one with: the
  // next course's council is not its own.
  TCours sans = cours(4105, 1, false, 2, 3), avec = cours(4106, 1, false, 2, 3);
  sans.PresidentConseil = president;
  avec.PresidentConseil = president;
  const std::uint32_t nSans = Inserer(WinCours::Unite(), sans);
  const std::uint32_t nAvec = Inserer(WinCours::Unite(), avec);
  // The session begins at 17:00 with quarter-hours. The council course at place 2 for 3 places
  // then starts at 17:30 and lasts 45 minutes, which differs from what the base's half-hours would
  // give.
  const std::uint32_t session = Session(4200, 17, 0);
  TConseilDeClasse conseil{};
  conseil.Ident = 4201;
  conseil.Session = session;
  conseil.Cours = nAvec;
  Inserer(WinConseilDeClasse::Unite(), conseil);
  // The links are given subject BBB while the courses they belong to have AAA or none. This lets
  // the checks tell whether the subject was taken from the link or from the course.
  auto lien = [](std::uint32_t ident, std::uint32_t c, std::uint32_t matiere) {
    TRelationCoursRessource r{};
    r.Ident = ident;
    r.Cours = c;
    r.Matiere = matiere;
    r.GenreRessource = 4;
    r.NomGroupe = "G" + std::to_string(ident);
    r.RessourceObligatoire = true;
    Inserer(WinRelationCoursRessource::Unite(), r);
  };
  lien(4301, nFils, nb);  // a child's link takes its course's subject
  lien(4302, nHors, nb);
  lien(4303, nAvec, nb);

  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  auto& C = WinCours::Unite();
  const auto lignes = Lignes(Chemin("ZEM_COURS.DBF"));
  // The null pointer is the expected result here: the course has a rank in the index, but no row
  // carries it.
  EXPECT_EQ(LigneOu(lignes, "IDENT", Rang(C, nHors, 7)), nullptr);  // outside the displayed weeks
  const Ligne* l = LigneOu(lignes, "IDENT", Rang(C, nPlace, 7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->at("STATUT"), "Enseignement");
  EXPECT_EQ(l->at("ETAT"), "Pose");
  // Place 5 is day 5 / 4 = 1 and place 5 % 4 = 1: one day of 1440 minutes, then 8:30 plus 30
  // minutes, 540.
  EXPECT_EQ(l->at("PLACEMN"), std::to_string(1440 + 540));  // Tuesday, second place
  EXPECT_EQ(l->at("DUREEMN"), "60");
  EXPECT_EQ(l->at("PLACE"), "5");
  EXPECT_EQ(l->at("MATIERE"), Rang(WinMatiere::Unite(), na));
  EXPECT_EQ(l->at("PARENTE"), "Pere");
  EXPECT_EQ(l->at("FILSVOLAT"), "1");
  // The president's column is blank and not 0 for a teaching course; for the council courses below
  // it holds the president's rank.
  EXPECT_EQ(l->at("PRESIDENT"), "");
  // This column keeps the course's Ident of 4101, whereas IDENT holds its position in the index.
  EXPECT_EQ(l->at("ID_COURS"), "4101");
  // The four columns are joined so that one comparison covers them: week 1 on, week 2 off, week 3
  // on, and the last week off.
  EXPECT_EQ(l->at("D_1") + l->at("D_2") + l->at("D_3") + l->at("D_52"), "1010");
  l = LigneOu(lignes, "IDENT", Rang(C, nFils, 7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->at("PLACEMN"), "30");  // one place after its parent's
  EXPECT_EQ(l->at("COURSPERE"), Rang(C, nPlace, 7));
  EXPECT_EQ(l->at("FILSVOLAT"), "");
  l = LigneOu(lignes, "IDENT", Rang(C, nNonPlace, 7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->at("PLACEMN"), "-1");
  EXPECT_EQ(l->at("PLACE"), "16");
  l = LigneOu(lignes, "IDENT", Rang(C, nAvec, 7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->at("STATUT"), "Conseil");
  // For a council course the minutes go into PLACE and DUREE, and PLACEMN stays blank: 17 * 60
  // plus 2 quarter-hours is 1050. A teaching course has its raw place number in PLACE instead.
  EXPECT_EQ(l->at("PLACE"), std::to_string(17 * 60 + 30));
  EXPECT_EQ(l->at("DUREE"), "45");
  EXPECT_EQ(l->at("PLACEMN"), "");
  EXPECT_EQ(l->at("PRESIDENT"), Rang(WinPresidentConseil::Unite(), president));
  l = LigneOu(lignes, "IDENT", Rang(C, nSans, 7));
  ASSERT_NE(l, nullptr);
  // No council names this course, so there is no session to convert its place with. The columns
  // are blank, but the row and its president are still written.
  EXPECT_EQ(l->at("PLACE"), "");
  EXPECT_EQ(l->at("DUREE"), "");
  EXPECT_EQ(l->at("PRESIDENT"), Rang(WinPresidentConseil::Unite(), president));

  const auto liens = Lignes(Chemin("ZEM_RELATIONCOURS.DBF"));
  // Three links were inserted and two are expected: the link of the course outside the displayed
  // weeks goes with its course.
  ASSERT_EQ(liens.size(), 2u);
  const Ligne* lf = LigneOu(liens, "COURS", Rang(C, nFils, 7));
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(lf->at("MATIERE"), Rang(WinMatiere::Unite(), na));
  EXPECT_EQ(lf->at("GENRE"), "Salle");
  EXPECT_EQ(lf->at("NOMGROUPE"), "G4301");
  // What is filled depends on the kind of course: a teaching link has its group name and a blank
  // OBLIGAT, a council link has OBLIGAT and neither group name nor subject. The inserted links had
  // all three set, so the blanks come from the writing.
  EXPECT_EQ(lf->at("OBLIGAT"), "");
  const Ligne* lc = LigneOu(liens, "COURS", Rang(C, nAvec, 7));
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(lc->at("OBLIGAT"), "1");
  EXPECT_EQ(lc->at("NOMGROUPE"), "");
  EXPECT_EQ(lc->at("MATIERE"), "");
}

// The grid's constants in one row, one row of hours per place of the day
// (the sequences' columns blank beyond the hours), and the calendars'
// periods without alternation only.
TEST_F(Tamrel, LaGrilleLesHeuresEtLesCalendriers) {
  // Ten places at 2 an hour make the 5 hours of the day set below. The sequences' columns are
  // expected to be filled in the first 5 of the 10 rows.
  Grille(10, 2, {1, 1, 0, 1, 1, 0, 0});
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  b.HeuresParJour = 5;
  b.DateDebutAnnee = EncodeDate(2026, 9, 1);
  b.DemiPension.DebutDemiPension = 8;
  b.DemiPension.FinDemiPension = 9;
  auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  // The lists hold 11 entries, one more than the day's places, while 10 rows are expected. The
  // number of rows thus follows the places a day and not the length of the lists.
  d.Horaires1.assign(11, THorairePlace{});
  d.Horaires2.assign(11, THorairePlace{});
  for (int p = 0; p < 10; ++p) {
    // Place p starts p half-hours after 8:00: for p = 3, hour 8 + 1 and minute 30, 09h30. The end
    // below uses p + 1 in the same way, so the last place, 9, ends at 13h00.
    d.Horaires1[static_cast<std::size_t>(p)].Heure = Horaires::FormaterHeure(8 + p / 2, 30 * (p % 2), '0');
    d.Horaires1[static_cast<std::size_t>(p)].AfficheEcran = 1;
    d.Horaires2[static_cast<std::size_t>(p)].Heure = Horaires::FormaterHeure(8 + (p + 1) / 2, 30 * ((p + 1) % 2), '0');
  }
  auto& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  // Ten sequences are given although the day has 5 hours. The blanks expected from the sixth row
  // on are therefore due to the limit of hours and not to missing sequences.
  sequences.assign(10, TSequenceHoraire{});
  for (int h = 0; h < 10; ++h) {
    sequences[static_cast<std::size_t>(h)].Libelle = "M" + std::to_string(h + 1);
    sequences[static_cast<std::size_t>(h)].AfficheEcran = 1;
    sequences[static_cast<std::size_t>(h)].AfficheImpression = 1;
  }
  // The grids show the sequences rather than the times.
  b.OptionAffichageGrille = 1;
  PremiereHeure(8, 0);
  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;

  const auto constantes = Lignes(Chemin("ZEM_CONSTANTE.DBF"));
  ASSERT_EQ(constantes.size(), 1u);
  const Ligne& k = constantes[0];
  EXPECT_EQ(k.at("PREMDATE"), "20260901");
  EXPECT_EQ(k.at("LUNDI") + k.at("MARDI") + k.at("MERCREDI") + k.at("JEUDI") + k.at("VENDREDI") + k.at("SAMEDI") +
                k.at("DIMANCHE"),
            "1101100");
  EXPECT_EQ(k.at("PLACEPARJ"), "10");
  // The half-board limits are places 8 and 9 of Monday: 8:00 plus 8 half-hours is minute 720, plus
  // 9 is minute 750.
  EXPECT_EQ(k.at("DEBMNPENSI"), std::to_string(8 * 60 + 8 * 30));
  EXPECT_EQ(k.at("FINMNPENSI"), std::to_string(8 * 60 + 9 * 30));

  const auto heures = Lignes(Chemin("ZEM_LIBELLEHEURE.DBF"));
  ASSERT_EQ(heures.size(), 10u);
  EXPECT_EQ(heures[0].at("STRHEURDEB"), "08h00");
  EXPECT_EQ(heures[0].at("HEUREDEB"), "18991230");  // a time alone: the date system's day 0
  EXPECT_EQ(heures[0].at("ECRANDEB"), "1");
  // The display flag was set for the screen and not for printing, so the two columns must differ;
  // a writer using one flag for both would be seen here.
  EXPECT_EQ(heures[0].at("IMPRDEB"), "0");
  EXPECT_EQ(heures[9].at("STRHEURFIN"), "13h00");
  for (std::size_t p = 0; p < 10; ++p) {
    // Rows 0 to 4 carry M1 to M5. The flags follow the same limit, with "0" beyond it, while
    // AFFICHSEQ repeats the grid's option on all rows because it does not depend on the sequence.
    EXPECT_EQ(heures[p].at("NOMSEQ"), p < 5 ? "M" + std::to_string(p + 1) : "") << p;
    EXPECT_EQ(heures[p].at("ECRANSEQ"), p < 5 ? "1" : "0") << p;
    EXPECT_EQ(heures[p].at("IMPRSEQ"), p < 5 ? "1" : "0") << p;
    EXPECT_EQ(heures[p].at("AFFICHSEQ"), "1") << p;
  }
  // The times shown again: every row says so.
  b.OptionAffichageGrille = 0;
  ASSERT_TRUE(Ecrire().Reussi);
  for (const Ligne& l : Lignes(Chemin("ZEM_LIBELLEHEURE.DBF"))) EXPECT_EQ(l.at("AFFICHSEQ"), "0");

  // The new base's links all have an alternation: the first ends the file.
  EXPECT_GT(Xi::NombreArticles(WinRelationAlternancePeriodeCalendrier::Unite().Handle()), 0u);
  EXPECT_TRUE(Lignes(Chemin("ZEM_CALENDRIER.DBF")).empty());

  // A calendar's period without alternation comes first and is written.
  TCalendrier c{};
  c.Ident = 4401;
  c.Libelle = "Semestres";
  c.ModeleCalendrier = 1;
  c.Rang = 2;
  const std::uint32_t calendrier = Inserer(WinCalendrier::Unite(), c);
  TPeriode p{};
  p.Ident = 4402;
  p.Libelle = "S1";
  p.DomainePeriode.Inclure(2);
  const std::uint32_t periode = Inserer(WinPeriode::Unite(), p);
  // The link's alternation is left at zero, which is what makes it a period without alternation.
  TRelationAlternancePeriodeCalendrier lien{};
  lien.Ident = 4403;
  lien.Periode = periode;
  lien.Calendrier = calendrier;
  Inserer(WinRelationAlternancePeriodeCalendrier::Unite(), lien);
  ASSERT_TRUE(Ecrire().Reussi);
  const auto calendriers = Lignes(Chemin("ZEM_CALENDRIER.DBF"));
  ASSERT_EQ(calendriers.size(), 1u);
  // The calendar is identified by its record number here, where most files use a position in an
  // index. Its order in the file is 1 although its Rang is 2.
  EXPECT_EQ(calendriers[0].at("NCAL"), std::to_string(calendrier));
  EXPECT_EQ(calendriers[0].at("NOM"), "S");
  EXPECT_EQ(calendriers[0].at("ORDRE"), "1");
  EXPECT_EQ(calendriers[0].at("NP"), "1");
  // The period covers week 2 alone, so the first three week columns read 0, 1, 0.
  EXPECT_EQ(calendriers[0].at("DOM1") + calendriers[0].at("DOM2") + calendriers[0].at("DOM3"), "010");
}

// The students: as many group columns as the most groups of a student
// (at least 20), each group by its rank; a student without class has a
// blank class and a student born in a place without country a blank
// nationality.
TEST_F(Tamrel, LesElevesDonnentLeursGroupesEtLeursLieux) {
  TClasse k{};
  k.Ident = 5101;
  k.Nom = "6A";
  const std::uint32_t classe = Inserer(WinClasse::Unite(), k);
  TPays fr{};
  fr.Ident = 5102;
  fr.Nom = "France";
  fr.Nationalite = "Française";
  const std::uint32_t pays = Inserer(WinPays::Unite(), fr);
  TLieu annecy{}, bruges{};
  annecy.Ident = 5103;
  annecy.Libelle = "Annecy";
  annecy.Pays = pays;
  bruges.Ident = 5104;
  bruges.Libelle = "Bruges";
  const std::uint32_t nAnnecy = Inserer(WinLieu::Unite(), annecy);
  const std::uint32_t nBruges = Inserer(WinLieu::Unite(), bruges);
  // ALAIN gets a class, a country and a number in the establishment. BRUNO is given a birthplace
  // without a country and no class, so the two rows show the filled and the blank form of the same
  // columns.
  TEleve a{}, b{};
  a.Ident = 5105;
  a.Nom = "ALAIN";
  a.Lieu = nAnnecy;
  a.Pays = pays;
  a.NumeroDansEtablissement = "00042";
  b.Ident = 5106;
  b.Nom = "BRUNO";
  b.Lieu = nBruges;
  const std::uint32_t ea = Inserer(WinEleve::Unite(), a);
  Inserer(WinEleve::Unite(), b);
  TRelationRessourceEleve dansK{};
  dansK.Ident = 5107;
  dansK.GenreRessource = 2;
  dansK.NumeroRessource = classe;
  dansK.NumeroEleve = ea;
  Inserer(WinRelationRessourceEleve::Unite(), dansK);

  // Creates n groups that have the given class as a component; genre 2 is a class. A student of
  // that class thereby belongs to each of them without a link of their own. The record numbers are
  // returned in creation order.
  auto groupes = [](int n, std::uint32_t composante, std::uint32_t premier) {
    std::vector<std::uint32_t> v;
    for (int i = 0; i < n; ++i) {
      TGroupe g{};
      g.Ident = premier + static_cast<std::uint32_t>(i);
      // The first number is lowered by i while the Ident is raised by it: from 5200 the names are
      // G5200, G5199, G5198. Rank by name and record number then run in opposite directions, so
      // one cannot pass for the other.
      g.Nom = "G" + std::to_string(premier - static_cast<std::uint32_t>(i));  // names against numbers
      v.push_back(Inserer(WinGroupe::Unite(), g));
      TRelationGroupeComposante c{};
      c.Ident = premier + 100 + static_cast<std::uint32_t>(i);
      c.Groupe = v.back();
      c.Composante = composante;
      c.GenreComposante = 2;
      Inserer(WinRelationGroupeComposante::Unite(), c);
    }
    return v;
  };
  const std::vector<std::uint32_t> trois = groupes(3, classe, 5200);
  ASSERT_TRUE(Ecrire().Reussi);
  auto eleves = Lignes(Chemin("ZEM_ELEVE.DBF"));
  ASSERT_EQ(eleves.size(), 2u);
  // A student with 3 groups leaves the file at its minimum: column 20 exists and column 21 does
  // not.
  EXPECT_EQ(eleves[0].count("IG20"), 1u);
  EXPECT_EQ(eleves[0].count("IG21"), 0u);
  const Ligne* la = LigneOu(eleves, "NOM", "ALAIN");
  const Ligne* lb = LigneOu(eleves, "NOM", "BRUNO");
  ASSERT_TRUE(la && lb);
  EXPECT_EQ(la->at("ICLASSE"), Rang(WinClasse::Unite(), classe));
  EXPECT_EQ(la->at("LIEUN"), "Annecy");
  EXPECT_EQ(la->at("NAT"), "France");  // the country's name
  // The number kept as text, "00042", goes into a numeric column and loses its leading zeros.
  // BRUNO's number is empty and is not checked.
  EXPECT_EQ(la->at("NETAB"), "42");
  EXPECT_EQ(la->at("NGEP"), "0");
  // The columns follow the order in which the groups were created, while the value in each is the
  // group's rank by name.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(la->at("IG" + std::to_string(i + 1)), Rang(WinGroupe::Unite(), trois[i]));
  EXPECT_EQ(la->at("IG4"), "");
  EXPECT_EQ(lb->at("ICLASSE"), "");
  EXPECT_EQ(lb->at("LIEUN"), "Bruges");
  EXPECT_EQ(lb->at("NAT"), "");
  EXPECT_EQ(lb->at("IG1"), "");

  // 25 groups: 25 columns, all filled.
  std::vector<std::uint32_t> tous = trois;
  // 22 more groups on top of the first 3 pass the minimum of 20 columns, so the header must grow
  // for this writing.
  for (std::uint32_t g : groupes(22, classe, 5300)) tous.push_back(g);
  ASSERT_TRUE(Ecrire().Reussi);
  // Assigning the list destroys the rows that la and lb pointed to. ALAIN's row is therefore
  // searched for again before it is used.
  eleves = Lignes(Chemin("ZEM_ELEVE.DBF"));
  la = LigneOu(eleves, "NOM", "ALAIN");
  ASSERT_NE(la, nullptr);
  EXPECT_EQ(la->count("IG25"), 1u);
  EXPECT_EQ(la->count("IG26"), 0u);
  std::sort(tous.begin(), tous.end());
  std::set<std::string> rangs, attendus;
  for (std::size_t i = 0; i < 25; ++i) {
    rangs.insert(la->at("IG" + std::to_string(i + 1)));
    attendus.insert(Rang(WinGroupe::Unite(), tous[i]));
  }
  // Sets are compared because the order of the columns is not the point here. A group written
  // twice would leave the first set with fewer than 25 values, and the comparison would fail.
  EXPECT_EQ(rangs, attendus);
}

// The guardians and their links to students by Idents; the guardians'
// file readable by the user alone, its backup too, the passwords as
// stored, byte for byte.
TEST_F(Tamrel, LesResponsablesParIdentsEtLeursMotsDePasseProteges) {
  TVille v{};
  v.Ident = 5401;
  v.Libelle = "Annecy";
  const std::uint32_t ville = Inserer(WinVille::Unite(), v);
  TResponsable r{};
  r.Ident = 5402;
  r.Nom = "MARTIN";
  r.Ville = ville;
  // The explicit length of 6 is needed because the text starts with a zero byte, at which a
  // constructor taking a plain C string would stop. The letters z and k are not hexadecimal
  // digits, so they end the escapes before them.
  const std::string motDePasse("\x00\x82z\xE9\xFFk", 6);  // zeros and bytes CP850 would change
  r.MotDePasse = motDePasse;
  const std::uint32_t responsable = Inserer(WinResponsable::Unite(), r);
  TEleve e{};
  e.Ident = 5403;
  e.Nom = "MARTIN";
  const std::uint32_t eleve = Inserer(WinEleve::Unite(), e);
  TResponsablesEleve lien{};
  lien.Ident = 5404;
  lien.Eleve = eleve;
  lien.Responsable1 = responsable;
  lien.Responsable1Convoque = true;
  Inserer(WinResponsablesEleve::Unite(), lien);

  // The order of the steps carries the test: a first set is written, its guardians' file is opened
  // to all readers, and the second writing turns that file into the backup. The backup must then
  // have lost the wide permissions too.
  ASSERT_TRUE(Ecrire().Reussi);
  // An older set whose guardians' file anybody could read.
  ::chmod(Chemin("ZEM_RESPONSABLE.DBF").c_str(), 0644);
  ASSERT_TRUE(Ecrire().Reussi);
  for (const char* nom : {"ZEM_RESPONSABLE.DBF", "ZEM_RESPONSABLE.BAK"}) {
    struct stat st {};
    ASSERT_EQ(::stat(Chemin(nom).c_str(), &st), 0) << nom;
    // The mask keeps the nine permission bits and drops the file type that st_mode also contains.
    // 0600 is reading and writing for the owner, nothing for the group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << nom;
  }

  const auto responsables = Lignes(Chemin("ZEM_RESPONSABLE.DBF"));
  ASSERT_EQ(responsables.size(), 1u);
  // Guardians, cities and the links between guardians and students are identified by their Ident,
  // so 5402 and 5401 appear as inserted. The student in the same link is named by rank, since the
  // students' file is identified by position.
  EXPECT_EQ(responsables[0].at("IDENT"), "5402");
  EXPECT_EQ(responsables[0].at("IVILLE"), "5401");
  const auto liens = Lignes(Chemin("ZEM_RESPONSABLESELEVE.DBF"));
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0].at("IDENT"), "5404");
  EXPECT_EQ(liens[0].at("IRESP1"), responsables[0].at("IDENT"));
  EXPECT_EQ(liens[0].at("R1CONVOC"), "1");
  // The second guardian was not set: the reference is a written 0 and not a blank.
  EXPECT_EQ(liens[0].at("IRESP2"), "0");
  EXPECT_EQ(liens[0].at("IELEVE"), Rang(WinEleve::Unite(), eleve));

  // The password's bytes in the row, as the base holds them.
  TFichierDBase f;
  // The bytes are taken from the raw record instead of through Lignes, which reads the field as
  // text and trims blanks. A password may contain bytes that such a reading would change.
  ASSERT_TRUE(DBase::OuvrirDBase(Chemin("ZEM_RESPONSABLE.DBF"), f));
  std::string octets;
  DBase::ParcourirDBase(f, [&octets](TFichierDBase& x) {
    // If the column is not found the text stays empty, and the comparison at the end fails.
    // Returning true ends the walk after the first row, the one guardian of this base.
    const TChampDBase* c = DBase::ChercherChampDBase(x, "MOTPASSE");
    if (c) octets.assign(reinterpret_cast<const char*>(x.Enregistrement.data()) + c->Position, c->Longueur());
    return true;
  });
  DBase::FermerDBase(f);
  // The column is 16 wide and the password has 6 bytes, so 10 blanks follow it.
  EXPECT_EQ(octets, motDePasse + std::string(10, ' '));
}

// A planned service with two subject-formation relations takes the second's
// formation; one without any has its columns and formation 0.
TEST_F(Tamrel, UnServicePrevisionnelPrendLaFormationDeSaDerniereRelation) {
  auto mef = [](std::uint32_t ident, const char* code) {
    TMEF m{};
    m.Ident = ident;
    m.Code = code;
    return Inserer(WinMEF::Unite(), m);
  };
  // Each of the three lambdas inserts one kind of record and returns its number, used by the next:
  // formations, then the relations that name them, then the services. The links that join services
  // to relations come last.
  const std::uint32_t m1 = mef(5501, "M1"), m2 = mef(5502, "M2");
  auto relation = [](std::uint32_t ident, std::uint32_t m) {
    TRelationMatiereMEF r{};
    r.Ident = ident;
    r.MEF = m;
    return Inserer(WinRelationMatiereMEF::Unite(), r);
  };
  const std::uint32_t r1 = relation(5503, m1), r2 = relation(5504, m2);
  // The three durations are 100, 20 and 3, so that the expected total of 123 shows that each was
  // added once, and the doubled part can be recognised by itself as 20.
  auto service = [](std::uint32_t ident, std::int32_t effectif) {
    TServicePrevisionnel s{};
    s.Ident = ident;
    s.Effectif = effectif;
    s.DureeClasse = 100;
    s.DureeDedoublee = 20;
    s.DureeReduite = 3;
    return Inserer(WinServicePrevisionnel::Unite(), s);
  };
  const std::uint32_t avec = service(5505, 31), sans = service(5506, 17);
  // Both links name the same service, the one of the first relation having the smaller Ident and
  // being inserted first. The other service gets no link.
  for (const auto& [ident, rel] : {std::pair{5507u, r1}, std::pair{5508u, r2}}) {
    TRelationServiceMatiereMEF l{};
    l.Ident = ident;
    l.ServicePrevisionnel = avec;
    l.RelationMatiereMEF = rel;
    Inserer(WinRelationServiceMatiereMEF::Unite(), l);
  }
  ASSERT_TRUE(Ecrire().Reussi);
  const auto services = Lignes(Chemin("ZEM_SERVICEPREV.DBF"));
  // The planned services are identified by their position in index 4, not in the default one.
  const Ligne* la = LigneOu(services, "IDENT", Rang(WinServicePrevisionnel::Unite(), avec, 4));
  const Ligne* ls = LigneOu(services, "IDENT", Rang(WinServicePrevisionnel::Unite(), sans, 4));
  ASSERT_TRUE(la && ls);
  EXPECT_EQ(la->at("MEF"), Rang(WinMEF::Unite(), m2));
  // This keeps the line before it meaningful: if both formations had the same rank, taking the
  // first relation's formation would pass as well.
  EXPECT_NE(Rang(WinMEF::Unite(), m1), Rang(WinMEF::Unite(), m2));
  EXPECT_EQ(la->at("EFFECTIF"), "31");
  EXPECT_EQ(la->at("DUREESERV"), "123");
  EXPECT_EQ(la->at("DUREEDED"), "20");
  // Without a relation there is no formation, and the reference is 0. The service's own values are
  // still written, which shows that the row does not depend on the relations.
  EXPECT_EQ(ls->at("MEF"), "0");
  EXPECT_EQ(ls->at("EFFECTIF"), "17");
}

// The councils: participants referred to by the IDENT of their own row
// (their place in the names' order, not in the records'), times from each
// session's own first hour, a session without slot from 0.
TEST_F(Tamrel, LesConseilsReferentLeursParticipantsEtLeursSessions) {
  Grille(4, 2, {1, 1, 1, 1, 1, 0, 0});
  TAutreParticipantConseil zed{}, abel{};
  zed.Ident = 6001;
  zed.Nom = "ZED";
  zed.Fonction = "CPE";
  abel.Ident = 6002;
  abel.Nom = "ABEL";
  // ZED is inserted before ABEL but sorts after it, so the order of the records and that of the
  // names are opposite for these two.
  const std::uint32_t nZed = Inserer(WinAutreParticipantConseil::Unite(), zed);
  Inserer(WinAutreParticipantConseil::Unite(), abel);
  auto& A = WinAutreParticipantConseil::Unite();
  // The test could not tell the two orders apart if they gave the same rank, so the difference is
  // asserted before anything is written.
  ASSERT_NE(Rang(A, nZed, 3), Rang(A, nZed, 0));  // the two orders disagree
  // The first session's slots follow those of the second in the index.
  const std::uint32_t s2 = Session(6100, 18, 15), s1 = Session(6050, 17, 0), sansPlage = Session(6300, -1, 0);
  TCours c{};
  c.Ident = 6400;
  c.StatutCours = 1;
  const std::uint32_t cours = Inserer(WinCours::Unite(), c);
  TConseilDeClasse conseil{};
  conseil.Ident = 6401;
  conseil.Session = s2;
  conseil.Cours = cours;
  const std::uint32_t nConseil = Inserer(WinConseilDeClasse::Unite(), conseil);
  TIndisponibiliteConseil ic{};
  ic.Ident = 6402;
  ic.ConseilDeClasse = nConseil;
  // The start is place 2 of the session beginning at 18:15, and the end is the value for no place.
  // One row thus covers both a converted time and a -1.
  ic.PlaceDebut = 2;
  ic.PlaceFin = 0xFFFF;
  Inserer(WinIndisponibiliteConseil::Unite(), ic);
  // Inserts a participant's absence from place 1 to place 12 of a session. The session has 10
  // places a day, so the end falls on the second day, and the same places give different minutes
  // according to the session passed.
  auto indispo = [](std::uint32_t ident, std::uint32_t session, std::uint8_t genre, std::uint32_t qui) {
    TIndisponibiliteParticipantConseil ip{};
    ip.Ident = ident;
    ip.SessionConseil = session;
    ip.GenreParticipant = genre;
    ip.ParticipantConseil = qui;
    ip.PlaceDebut = 1;
    ip.PlaceFin = 12;
    Inserer(WinIndisponibiliteParticipantConseil::Unite(), ip);
  };
  indispo(6403, sansPlage, 5, nZed);     // a genre beyond the others'
  // 0x84 is genre 4 with the mark bit set. The bit must be ignored, so the text is that of genre
  // 4.
  indispo(6404, s1, 0x84, nZed);
  TConvocationConseil cv{};
  cv.Ident = 6405;
  cv.ConseilDeClasse = nConseil;
  cv.GenreConvoque = 4;
  cv.RessourceConvoquee = nZed;
  Inserer(WinConvocationConseil::Unite(), cv);

  const Z::TResultatTamrel r = Ecrire();
  ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  const std::string identZed = Rang(A, nZed, 3);
  const auto autres = Lignes(Chemin("ZEM_AUTREPARTICIPANTCONSEIL.DBF"));
  const Ligne* z = LigneOu(autres, "NOM", "ZED");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->at("IDENT"), identZed);
  EXPECT_EQ(z->at("FONCTION"), "CPE");
  const auto convocations = Lignes(Chemin("ZEM_CONVOCATION.DBF"));
  ASSERT_EQ(convocations.size(), 1u);
  // The participant convened must be named by the IDENT read in the participants' own file. The
  // record number would be wrong here, as the names' order differs from the records'.
  EXPECT_EQ(convocations[0].at("CONVOQUE"), identZed);
  EXPECT_EQ(convocations[0].at("GENRE"), "Autre");
  EXPECT_EQ(convocations[0].at("CONSEIL"), Rang(WinConseilDeClasse::Unite(), nConseil));

  const auto participants = Lignes(Chemin("ZEM_INDISPONIBILITEPARTICIPANT.DBF"));
  ASSERT_EQ(participants.size(), 2u);
  auto& S = WinSessionConseil::Unite();
  const Ligne* sans = LigneOu(participants, "SESSION", Rang(S, sansPlage));
  const Ligne* premiere = LigneOu(participants, "SESSION", Rang(S, s1));
  ASSERT_TRUE(sans && premiere);
  EXPECT_EQ(sans->at("PARTICIP"), identZed);
  // The genre has no text, so the column is blank, but the participant is still found among the
  // other participants: an unknown genre does not lose the reference.
  EXPECT_EQ(sans->at("GENRE"), "");
  EXPECT_EQ(sans->at("DEBUT"), "15");  // from 0: no slot of its own
  // Place 12 is one day of 10 places and 2 quarter-hours: 1440 + 30, with nothing added for the
  // start of the day as the session has no slot.
  EXPECT_EQ(sans->at("FIN"), std::to_string(1440 + 30));
  EXPECT_EQ(premiere->at("PARTICIP"), identZed);
  EXPECT_EQ(premiere->at("GENRE"), "Autre");
  EXPECT_EQ(premiere->at("DEBUT"), std::to_string(17 * 60 + 15));

  const auto indisponibilites = Lignes(Chemin("ZEM_INDISPONIBILITECONSEIL.DBF"));
  ASSERT_EQ(indisponibilites.size(), 1u);
  // 18:15 is minute 1095, and 2 quarter-hours more make 1125.
  EXPECT_EQ(indisponibilites[0].at("DEBUT"), std::to_string(18 * 60 + 15 + 30));
  EXPECT_EQ(indisponibilites[0].at("FIN"), "-1");

  std::map<std::string, std::string> placesDesPlages;
  for (const Ligne& l : Lignes(Chemin("ZEM_HORAIRESESSION.DBF"))) {
    placesDesPlages[l.at("SESSION")] = l.at("PLACEDSJ");
    EXPECT_EQ(l.at("POSPLAGE"), "Debut");
  }
  // The slot's place is written as the minute of the day: 17:00 is 1020 and 18:15 is 1095.
  // Comparing the whole map also shows that the session without a slot has no row in this file.
  EXPECT_EQ(placesDesPlages, (std::map<std::string, std::string>{{Rang(S, s1), "1020"}, {Rang(S, s2), "1095"}}));
  const auto sessions = Lignes(Chemin("ZEM_SESSIONCONSEIL.DBF"));
  const Ligne* sess = LigneOu(sessions, "LIBELLE", "S6100");
  ASSERT_NE(sess, nullptr);
  EXPECT_EQ(sess->at("DUREEPARJ"), "150");  // 10 quarter-hours
  const auto conseils = Lignes(Chemin("ZEM_CONSEILDECLASSE.DBF"));
  ASSERT_EQ(conseils.size(), 1u);
  EXPECT_EQ(conseils[0].at("SESSION"), Rang(S, s2));
  EXPECT_EQ(conseils[0].at("COURS"), Rang(WinCours::Unite(), cours, 7));
}

TEST(TamrelEnumerations, ChaqueValeurDonneSonTexteEtLesAutresRien) {
  using E = Z::TEnumeration;
  // The cases cover three rules: a known value gives its text, a value outside the list gives "",
  // and for the values holding the mark bit, such as 0x82, the bit is ignored and the rest, 2, is
  // looked up. Some lists also have no text for 0, as ModeRepartition shows.
  const std::vector<std::tuple<E, std::uint32_t, std::string>> cas = {
      {E::StatutCours, 0, "Enseignement"}, {E::StatutCours, 1, "Conseil"}, {E::StatutCours, 2, ""},
      {E::EtatCours, 4, "APoser"},         {E::EtatCours, 2, "TjsPose"},   {E::PeriodeCours, 3, "SemaineQ"},
      {E::ModeRepartition, 0, ""},         {E::ModeRepartition, 5, "Personnalise"},
      {E::Parente, 2, "Fils"},             {E::ModaliteElection, 0x82, "O"},
      {E::ModaliteElection, 6, ""},        {E::GenreParticipant, 3, "ParentDEleve"},
      {E::GenreParticipant, 0x84, "Autre"}, {E::PositionPlage, 1, "Fin"},
      {E::StatutMotif, 1, "Personnel"},    {E::EtatService, 3, "EnEchec"},
      {E::ModeleCalendrier, 2, "P"},       {E::ModeleCalendrier, 3, ""},
  };
  // The enumeration is converted to int for the message because a scoped value cannot be streamed
  // directly; with the value beside it, the message tells which case of the table failed.
  for (const auto& [e, v, t] : cas) EXPECT_EQ(Z::TexteEnumeration(e, v), t) << int(e) << " " << v;
}

}  // namespace
}  // namespace zem::tests::tamrel
