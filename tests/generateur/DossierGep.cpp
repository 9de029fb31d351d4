/*
 * Writes the current base as a folder of dBase tables. EcrireDossierGep first fills the tables in
 * memory, in an order that matters: teachers, divisions and formations leave their keys in a
 * shared TClesGep, and the tables after them look those keys up, leaving a blank or dropping the
 * row when one is absent. The files are then written in the order of FichiersGep. The school's own
 * folder departs from the base in a few places, such as a teacher left out or a class renamed, and
 * reports them in TEcartsGep; the second establishment's folder has no such departures.
 */
#include "DossierGep.h"

#include <sys/stat.h>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"

namespace zem::generateur {

namespace {

// ---- One generic table: its columns, then its rows in column order.

struct TColonneGep {
  // Held as a bare pointer, so the text must outlive the table; the columns here are all named by
  // literals.
  const char* Nom;
  char Type;  // C, N or D
  std::uint8_t Longueur;
  std::uint8_t Decimales = 0;
};

// Holds both kinds of value, and the type of the column decides which one is written. A number
// made with Nb and placed in a 'C' column would come out as an empty text, without an error.
struct TValeurGep {
  std::string Texte;
  double Nombre = 0;
};
using TLigneGep = std::vector<TValeurGep>;

TValeurGep Tx(std::string texte) { return {std::move(texte), 0}; }
TValeurGep Nb(double nombre) { return {{}, nombre}; }

// Cells are matched to columns by position alone, so a column added or moved means changing each
// row pushed into that table.
struct TTableGep {
  std::string Nom;
  std::vector<TColonneGep> Colonnes;
  std::vector<TLigneGep> Lignes;
};

// The lambda fills one row per call and returns true once the rows have run out; `i` lives outside
// it to keep the place between calls.
void EcrireTableGep(const std::string& dossier, const TTableGep& t) {
  TFichierDBase f;
  DBase::InitialiserDBase(FIO::JoindreChemin(dossier, t.Nom), f);
  for (const TColonneGep& c : t.Colonnes)
    DBase::AjouterChampDBase(c.Nom, c.Type == 'C' ? gcdCaractere : c.Type == 'N' ? gcdNumerique : gcdDate,
                             c.Longueur, c.Decimales, f);
  std::size_t i = 0;
  DBase::EcrireDBase(f, nullptr, [&](TFichierDBase& x) {
    if (i == t.Lignes.size()) return true;
    const TLigneGep& ligne = t.Lignes[i++];
    // A longer row would read past the columns and a shorter one would leave fields unset, so both
    // are refused. EcrireDossierGep catches the exception and hands its text to the caller.
    if (ligne.size() != t.Colonnes.size()) throw EDBError(t.Nom + ": a row of " + std::to_string(ligne.size()) + " values");
    for (std::size_t k = 0; k < ligne.size(); ++k) {
      const TColonneGep& c = t.Colonnes[k];
      if (c.Type == 'C') DBase::EcrireChaineDBase(x, c.Nom, ligne[k].Texte);
      else if (c.Type == 'N') DBase::EcrireNombreDBase(x, c.Nom, ligne[k].Nombre);
      else DBase::EcrireDateDBase(x, c.Nom, ligne[k].Nombre);
    }
    return false;
  }, nullptr);
  DBase::FermerDBase(f);
}

// ---- The base's records

template <class Unite>
std::vector<std::uint32_t> NumerosGep(Unite& unite, TGenreRessource genre = TGenreRessource::Aucun) {
  // With a genre given, the default resource of that genre is left out. The test takes no record
  // number, so it has to be made during the walk, on the current record. Without a genre, as for
  // formations, the test is skipped and each record visited is kept.
  std::vector<std::uint32_t> n;
  unite.Parcourir(0, [&] {
    if (genre == TGenreRessource::Aucun || !WinRessource::EstRessourceParDefaut(genre, true)) n.push_back(unite.NumeroCourant());
    return false;
  });
  return n;
}

// The cast to unsigned char matters: names hold accented letters as single bytes above 127, which
// a signed char would pass to toupper as negative numbers, with undefined behaviour.
std::string MajusculesGep(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// A duration of minutes in GEP hours (hundredths of an hour).
double HeuresGep(double minutes) { return std::round(minutes / 60.0 * 100.0) / 100.0; }

// Pads with zeros and does not cut: (42, 6) gives "000042", while a value longer than the width
// keeps all its digits. The comparison comes before the subtraction because the sizes are unsigned
// and would wrap round.
std::string ChiffresGep(std::uint32_t valeur, std::size_t largeur) {
  std::string t = std::to_string(valeur);
  return std::string(t.size() < largeur ? largeur - t.size() : 0, '0') + t;
}

// The date of a file, as seconds since 1970: a Friday evening of June, the
// later file a day after.
constexpr std::time_t DateDesFichiers = 1719597600;

// The GEP keys of the base's records.
struct TClesGep {
  // The teacher left out of the folder has no entry here, and that absence is what removes him
  // from the divisions and the services.
  std::map<std::uint32_t, std::string> Numind;    // teacher -> NUMIND, those in GEP
  // Holds the name as written, with the suffix or the renaming applied, so the tables that name a
  // division agree with X_DIV.
  std::map<std::uint32_t, std::string> Division;  // class -> DIVCOD
  std::map<std::uint32_t, std::pair<std::string, std::string>> CodesMef;  // MEFLCF, MEFLCM
};

// Number 0 stands for no subject and gives an empty code, without touching the table.
std::string CodeMatiereGep(std::uint32_t matiere) {
  return matiere ? WinMatiere::Unite().Vue()[matiere].Code.str() : std::string();
}

}  // namespace

// The establishment is made current first, since the changes that follow act on the current one.
// The chain stops at the first refusal, and the changes made before it stay. The name matters
// beyond its text: EcrireDossierGep tells a lycée from a collège by its beginning with "LYCEE".
bool DonnerIdentiteEtablissement(bool lycee) {
  namespace E = WinEtablissement;
  return E::AllerALEtablissementPrincipal() &&
         E::ModifierNumeroRNEEtablissementCourant(lycee ? "0750654P" : "0750042K") &&
         E::ModifierNomEtablissementCourant(lycee ? "LYCEE VICTOR HUGO" : "COLLEGE JEAN MOULIN") &&
         E::ModifierAdresseEtablissementCourant(lycee ? "27 RUE DE SEVIGNE" : "12 RUE DES ECOLES") &&
         E::ModifierCPEtablissementCourant(lycee ? "75003" : "75005") &&
         E::ModifierVilleEtablissementCourant("PARIS") && E::ModifierAcademieEtablissementCourant("PARIS") &&
         E::ModifierTelSecretariatEtablissementCourant(lycee ? "0142748400" : "0143261500");
}

// Trailing separators go first, so that "ecole" and "ecole/" both give "ecole-2" beside the
// folder, not "-2" inside it. The size test leaves a lone "/" in place.
std::string DossierGepDeuxiemeEtablissement(const std::string& dossier) {
  std::string d = dossier;
  while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
  return d + "-2";
}

// This is both the list of files and the order of writing. A name added here needs a table filled
// in EcrireDossierGep, or the writing stops with an error; a table filled there but not named here
// is not written.
std::vector<std::string> FichiersGep() {
  return {"F_UAA.DBF", "F_UAM.DBF", "X_CST.DBF", "X_TMT.DBF", "F_TMT.DBF", "X_ALT.DBF", "X_TMC.DBF",
          "X_IND.DBF", "F_TSA.DBF", "F_TGR.DBF", "F_TMO.DBF", "F_TMA.DBF", "F_TFC.DBF", "F_SAF.DBF",
          "F_OCC.DBF", "F_ECH.DBF", "F_NTE.DBF", "F_MSE.DBF", "F_WIND.DBF", "F_WVSD.DBF", "F_AFF.DBF",
          "F_AGT.DBF", "X_DIV.DBF", "F_DIV.DBF", "X_GRO.DBF", "F_GRO.DBF", "X_GPD.DBF", "F_GPD.DBF",
          "X_TIH.DBF", "X_MEF.DBF", "F_MEF.DBF", "X_DAF.DBF", "F_DAF.DBF", "X_PRG.DBF", "F_PRG.DBF",
          "F_TCDP.DBF", "F_TABN.DBF", "F_ERE.DBF", "F_ELE.DBF", "F_EAG.DBF", "X_SAL.DBF", "X_MEN.DBF",
          "F_MEN.DBF", "F_TDI.DBF", "F_CAL.DBF"};
}

// On success returns true and fills `ecarts`; on a failure to make the folder or write a file,
// returns false with the reason in `erreur` and leaves `ecarts` as it was. Files written before a
// failure stay in the folder.
bool EcrireDossierGep(const std::string& dossier, const TBaseGeneree& base, TEcartsGep* ecarts,
                      std::string* erreur, TDossierGep contenu) {
  // The second establishment is a neighbour school: its own RNE and name,
  // its divisions and groups named apart from the school's, its teachers and
  // students other people (each name given the next one's first name) with
  // identifiers of another range, and none of the school's differences.
  const bool deuxieme = contenu == TDossierGep::DeuxiemeEtablissement;
  const std::string suffixe = deuxieme ? "-2" : "";
  // The suffix is added before the cut, so the result fits the 16 characters of GROCOD. The group,
  // student and service tables all take the name from here, and so match.
  const auto nomGroupe = [&](std::uint32_t g) { return (WinGroupe::Unite().Vue()[g].Nom.str() + suffixe).substr(0, 16); };
  // A deque: the tables being filled keep their places as others are added.
  std::deque<TTableGep> tables;
  auto table = [&](std::string nom, std::vector<TColonneGep> colonnes) -> TTableGep& {
    tables.push_back({std::move(nom), std::move(colonnes), {}});
    return tables.back();
  };
  // Copies the rows as they are at the time of the call, so the source has to be filled first. An
  // unknown source adds nothing, which shows up at the writing as a file without a table.
  auto copie = [&](const std::string& source, std::string nom) {
    for (const TTableGep& t : tables)
      if (t.Nom == source) {
        TTableGep c = t;
        c.Nom = std::move(nom);
        tables.push_back(std::move(c));
        // Leaving at once is required: adding to a deque keeps references to its elements valid
        // but not iterators, and the loop must not take another step.
        return;
      }
  };
  TEcartsGep e;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // A base without a grid size counts as one place an hour, which keeps the division in the
  // services' durations from being by zero.
  const double placesParHeure = infos.PlacesParHeure > 0 ? infos.PlacesParHeure : 1;

  // The establishment.
  {
    WinEtablissement::AllerALEtablissementPrincipal();
    const TEtablissement& et = *WinEtablissement::Unite().Tampon();
    // The prefix decides the neighbour school's identity and the label in F_UAM, so the
    // establishment's name has to be set before the folder is written.
    const bool lycee = et.Nom.str().rfind("LYCEE", 0) == 0;
    table("F_UAA.DBF", {{"UAARNE", 'C', 8}, {"UAADNC", 'C', 40}, {"UAALACA", 'C', 30}, {"UAAADR", 'C', 60},
                        {"UAACPL", 'C', 5}, {"UAALDS", 'C', 30}, {"UAATEL", 'C', 20}})
        .Lignes.push_back(!deuxieme ? TLigneGep{Tx(et.NumeroRNE.str()), Tx(et.Nom.str()), Tx(et.Academie.str()),
                                                Tx(et.Adresse.str()), Tx(et.CP.str()), Tx(et.Ville.str()),
                                                Tx(et.TelSecretariat.str())}
                                    : TLigneGep{Tx(lycee ? "0750655R" : "0750043L"),
                                                Tx(lycee ? "LYCEE CHARLEMAGNE" : "COLLEGE VICTOR DURUY"),
                                                Tx(et.Academie.str()), Tx(lycee ? "14 RUE CHARLEMAGNE" : "33 BD DES INVALIDES"),
                                                Tx(lycee ? "75004" : "75007"), Tx(et.Ville.str()),
                                                Tx(lycee ? "0142721900" : "0145550500")});
    table("F_UAM.DBF", {{"UAADNP", 'C', 30}}).Lignes.push_back({Tx(lycee ? "LYCEE" : "COLLEGE")});
  }
  {
    auto& t = table("X_CST.DBF", {{"CSTSEM", 'N', 2}, {"CSTDEB", 'C', 4}, {"CSTDUR", 'C', 4}});
    t.Lignes.push_back({Nb(37), Tx("480"), Tx("55")});
  }

  // Subjects: their codes are the base's short names.
  const std::vector<std::uint32_t> matieres = base.Matieres;
  {
    auto& x = table("X_TMT.DBF", {{"MATICO", 'C', 6}, {"MATIMN", 'C', 6}, {"MATILC", 'C', 25}, {"MATILL", 'C', 40}});
    auto& f = table("F_TMT.DBF", {{"MATICO", 'C', 6}, {"MATIMN", 'C', 6}, {"MATILC", 'C', 25},
                                  {"MATILL", 'C', 40}, {"MATETP", 'C', 1}});
    for (std::size_t i = 0; i < matieres.size(); ++i) {
      const TMatiere& m = WinMatiere::Unite().Vue()[matieres[i]];
      // Numbered from the rank: the first subject gets "010000", the second "010001". The same
      // code goes into both subject tables, while programmes, options and services name a subject
      // by its short code from the base.
      const std::string matico = ChiffresGep(static_cast<std::uint32_t>(10000 + i), 6);
      x.Lignes.push_back({Tx(matico), Tx(m.Code.str()), Tx(m.Libelle.str()), Tx(m.Libelle.str())});
      f.Lignes.push_back({Tx(matico), Tx(m.Code.str()), Tx(m.Libelle.str()), Tx(m.Libelle.str()), Tx("N")});
    }
  }
  {
    auto& t = table("X_ALT.DBF", {{"ALTCOD", 'C', 3}, {"ALTNUM", 'N', 2}, {"ALTCOF", 'C', 1}, {"ALTLIC", 'C', 10},
                                  {"ALTLIL", 'C', 40}});
    t.Lignes = {{Tx("H"), Nb(37), Tx("1"), Tx("HEBDO"), Tx("TOUTES LES SEMAINES")},
                {Tx("Q"), Nb(18), Tx("2"), Tx("QUINZAINE"), Tx("UNE SEMAINE SUR DEUX")},
                {Tx("Q1"), Nb(19), Tx("2"), Tx("SEM. 1"), Tx("SEMAINES IMPAIRES")},
                {Tx("Q2"), Nb(18), Tx("2"), Tx("SEM. 2"), Tx("SEMAINES PAIRES")}};
    table("X_TMC.DBF", {{"MOCOCO", 'C', 2}, {"MOCOLC", 'C', 25}}).Lignes = {
        {Tx("CG"), Tx("COURS GENERAL")}, {Tx("TD"), Tx("TRAVAUX DIRIGES")}, {Tx("TP"), Tx("TRAVAUX PRATIQUES")}};
  }

  // Teachers: the last of the base left out, one the base lacks added.
  std::vector<std::uint32_t> professeurs = base.Professeurs;
  // The emptiness test guards back() and pop_back(), which are undefined on an empty vector.
  if (!professeurs.empty() && !deuxieme) {
    e.ProfesseurOmis = professeurs.back();
    professeurs.pop_back();
  }
  TClesGep d;
  {
    auto& x = table("X_IND.DBF", {{"NUMIND", 'C', 10}, {"AINOMU", 'C', 30}, {"AIPREN", 'C', 16}, {"AICIVI", 'C', 3}});
    struct TProf {
      std::string Numind, Nom, Prenom, Civilite;
      std::uint32_t Discipline;
    };
    // Kept as a list because the rank `i` in it produces the agent and post numbers below: the
    // order of this list ties the staff tables together.
    std::vector<TProf> profs;
    for (std::size_t i = 0; i < professeurs.size(); ++i) {
      const TProfesseur& p = WinProfesseur::Unite().Vue()[professeurs[i]];
      // The civility its label says; the base's default one has none.
      const std::string libelle =
          p.Civilite ? MajusculesGep(WinCivilite::Unite().Vue()[p.Civilite].Libelle.str()) : std::string();
      // Calling rfind with position 0 tests for a prefix. "MADEMOISELLE" does not begin with
      // "MADAME", so it falls to the second case. Without a label the rank decides: teachers 0 to
      // 4 get M., MME, M., M., MME.
      const std::string civilite = libelle.rfind("MME", 0) == 0 || libelle.rfind("MADAME", 0) == 0 ? "MME"
                                   : libelle.rfind("ML", 0) == 0 || libelle.rfind("MADEM", 0) == 0 ? "MLE"
                                   : !libelle.empty() || i % 3 != 1                               ? "M."
                                                                                                   : "MME";
      // The base's own number is kept when there is one; otherwise it is made from the rank, the
      // first being "1000000001". The neighbour's numbers start at "2000000001" whatever the base
      // holds, which gives the same record another identity in each folder.
      const std::string numind = deuxieme ? ChiffresGep(static_cast<std::uint32_t>(2000000001 + i), 10)
                                 : p.NumeroIndividu.str().empty() ? ChiffresGep(static_cast<std::uint32_t>(1000000001 + i), 10)
                                                                  : p.NumeroIndividu.str();
      d.Numind[professeurs[i]] = numind;
      // The surname stays and the first name comes from the next teacher, the last one taking the
      // first's: of three teachers 0, 1, 2, the first names used are those of 1, 2, 0.
      const std::string prenom =
          deuxieme ? WinProfesseur::Unite().Vue()[professeurs[(i + 1) % professeurs.size()]].Prenom.str() : p.Prenom.str();
      profs.push_back({numind, p.Nom.str(), prenom, civilite, p.Discipline});
    }
    if (!deuxieme) {
      // This teacher gets no entry in `d.Numind`, as no record of the base stands behind him, so
      // no division or service names him. His discipline 0 gives a blank code.
      e.ProfesseurAjoute = "1000000999";
      profs.push_back({e.ProfesseurAjoute, "DURANDAL", "Paul", "M.", 0});
    }
    auto& wind = table("F_WIND.DBF", {{"NUMIND", 'C', 10}, {"NUMAGT", 'C', 8}, {"AINOMN", 'C', 30}, {"AIADNO", 'C', 5},
                                      {"AIADNV", 'C', 30}, {"AIADDV", 'C', 30}, {"AIADCP", 'C', 5}, {"AIADBD", 'C', 30},
                                      {"AITELE", 'C', 20}, {"FONCCO", 'C', 4}, {"DISCCO", 'C', 5}, {"GRADCO", 'C', 4},
                                      {"SAFNUM", 'C', 6}, {"AINADD", 'D', 8}});
    auto& occ = table("F_OCC.DBF", {{"SAFNUM", 'C', 6}, {"OCCTYP", 'C', 10}, {"OCCQS", 'N', 5, 2}, {"OCCDF", 'D', 8}});
    auto& ech = table("F_ECH.DBF", {{"NUMAGT", 'C', 8}, {"ECHENR", 'C', 2}, {"ECAIDD", 'D', 8}});
    auto& nte = table("F_NTE.DBF", {{"NUMAGT", 'C', 8}, {"NOTECO", 'C', 1}, {"NOTDAT", 'D', 8}});
    auto& mse = table("F_MSE.DBF", {{"NUMAGT", 'C', 8}, {"MOSECO", 'C', 2}, {"MSERDF", 'D', 8}});
    auto& wvsd = table("F_WVSD.DBF", {{"NUMIND", 'C', 10}, {"VSERCO", 'C', 4}, {"VSDNBU", 'N', 5, 2}});
    auto& aff = table("F_AFF.DBF", {{"NUMIND", 'C', 10}, {"AFMICO", 'C', 6}, {"AFFDD", 'D', 8}});
    auto& agt = table("F_AGT.DBF", {{"NUMIND", 'C', 10}, {"GRSTDD", 'D', 8}});
    // A base without a start of year falls back on 2 September 2024. Dates count in days, so
    // `rentree - 365` lies 365 days earlier.
    const TDateTime rentree = infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2);
    // The details the base does not supply are drawn from remainders of the rank rather than at
    // random, so the same base gives the same staff rows each time.
    for (int i = 0; i < static_cast<int>(profs.size()); ++i) {
      const TProf& p = profs[static_cast<std::size_t>(i)];
      const std::string agent = std::to_string(20000001 + i);
      // F_WIND, F_OCC and F_SAF meet on this number. F_SAF computes it again in its own loop, so
      // the starting value has to be changed in both places.
      const std::string support = std::to_string(300001 + i);
      const std::string discipline = p.Discipline ? WinDiscipline::Unite().Vue()[p.Discipline].Nom.str().substr(0, 5) : "";
      x.Lignes.push_back({Tx(p.Numind), Tx(p.Nom), Tx(p.Prenom), Tx(p.Civilite)});
      // The day stays between 1 and 28, so it exists in any month: rank 29 gives 2 June 1999. The
      // telephone is "01" and eight digits, ten in all.
      wind.Lignes.push_back({Tx(p.Numind), Tx(agent), Tx(""), Tx(std::to_string(1 + i % 90)), Tx("RUE DES LILAS"), Tx(""),
                             Tx("75011"), Tx("PARIS"), Tx("01" + ChiffresGep(static_cast<std::uint32_t>(40000000 + i), 8)),
                             Tx("ENS"), Tx(discipline), Tx(i % 5 == 0 ? "0020" : "0010"), Tx(support),
                             Nb(EncodeDate(1970 + i % 30, 1 + i % 12, 1 + i % 28))});
      // Remainders are shared between tables and must stay in step: i % 7 == 3 gives "Secondaire"
      // here and "POSTE PARTAGE" in F_SAF, and i % 6 == 0 gives 15 here and "TC" in F_MSE.
      occ.Lignes.push_back({Tx(support), Tx(i % 7 == 3 ? "Secondaire" : "Principal"), Nb(i % 6 == 0 ? 15 : 18), Nb(rentree - 365)});
      ech.Lignes.push_back({Tx(agent), Tx(std::to_string(3 + i % 8)), Nb(rentree - 400 - static_cast<double>(i))});
      nte.Lignes.push_back({Tx(agent), Tx("9"), Nb(rentree - 700 - static_cast<double>(i))});
      mse.Lignes.push_back({Tx(agent), Tx(i % 6 == 0 ? "TC" : "TP"), Nb(rentree - 365)});
      if (i % 4 == 0) wvsd.Lignes.push_back({Tx(p.Numind), Tx("HSA"), Nb(1 + i % 3)});
      aff.Lignes.push_back({Tx(p.Numind), Tx(i % 9 == 0 ? "PRO" : "DEF"), Nb(rentree - 365 * (1 + i % 5))});
      agt.Lignes.push_back({Tx(p.Numind), Nb(rentree - 900 - static_cast<double>(i))});
    }
    table("F_TSA.DBF", {{"VSERCO", 'C', 4}, {"VSERLC", 'C', 10}, {"VSERLL", 'C', 40}, {"VSETYP", 'C', 1}}).Lignes = {
        {Tx("HSA"), Tx("HSA"), Tx("HEURES SUPPLEMENTAIRES ANNEE"), Tx("")},
        {Tx("HSE"), Tx("HSE"), Tx("HEURES SUPPLEMENTAIRES EFFECTIVES"), Tx("E")}};
    table("F_TGR.DBF", {{"GRADCO", 'C', 4}, {"GRADLC", 'C', 25}}).Lignes = {
        {Tx("0010"), Tx("CERTIFIE")}, {Tx("0020"), Tx("AGREGE")}};
    table("F_TMO.DBF", {{"MOSECO", 'C', 2}, {"MOSELC", 'C', 25}}).Lignes = {
        {Tx("TP"), Tx("TEMPS PLEIN")}, {Tx("TC"), Tx("TEMPS PARTIEL")}};
    table("F_TMA.DBF", {{"AFMICO", 'C', 6}, {"AFMILC", 'C', 25}}).Lignes = {
        {Tx("DEF"), Tx("AFFECTATION DEFINITIVE")}, {Tx("PRO"), Tx("AFFECTATION PROVISOIRE")}};
    table("F_TFC.DBF", {{"FONCCO", 'C', 4}, {"FONCLC", 'C', 16}}).Lignes = {{Tx("ENS"), Tx("ENSEIGNANT")}};
    auto& saf = table("F_SAF.DBF", {{"SAFNUM", 'C', 6}, {"NSAFCO", 'C', 25}});
    for (int i = 0; i < static_cast<int>(profs.size()); ++i)
      saf.Lignes.push_back({Tx(std::to_string(300001 + i)), Tx(i % 7 == 3 ? "POSTE PARTAGE" : "POSTE FIXE")});
  }

  std::map<std::uint32_t, std::uint32_t> classeDeLEleve;
  // Classes and parts are numbered separately, so the same number can mean either. The top bit
  // keeps them apart: class 5 has key 5, part 5 has key 0x80000005. The lookups below have to
  // build the key the same way.
  std::map<std::uint32_t, std::vector<std::uint32_t>> elevesDe;  // class or part -> students
  WinRelationRessourceEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationRessourceEleve::Unite().Tampon();
    if (r.GenreRessource == 2) classeDeLEleve[r.NumeroEleve] = r.NumeroRessource;
    elevesDe[(r.GenreRessource == 3 ? 0x80000000u : 0u) | r.NumeroRessource].push_back(r.NumeroEleve);
    return false;
  });
  // Divisions, with one renamed; groups and their divisions.
  const std::vector<std::uint32_t> classes = NumerosGep(WinClasse::Unite(), TGenreRessource::Classe);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // The suffix comes before the cut to the 8 characters of DIVCOD: "6A" becomes "6A-2" in the
    // neighbour's folder.
    const std::string nom = (WinClasse::Unite().Vue()[classes[i]].Nom.str() + suffixe).substr(0, 8);
    d.Division[classes[i]] = nom;
    if (i == 0 && !deuxieme) {
      e.ClasseRenommee = nom;
      e.NomDansGep = (nom + "B").substr(0, 8);
      // Replacing the key here, before any table uses it, carries the new name into the divisions,
      // groups, students and services alike: "6A" is written "6AB" throughout, and the old name
      // survives only in ClasseRenommee.
      d.Division[classes[i]] = e.NomDansGep;
    }
  }
  {
    auto& t = table("X_DIV.DBF", {{"DIVCOD", 'C', 8}, {"DIVEFCO", 'N', 4}, {"DIVEFDC", 'N', 4}, {"DIVEFPR", 'N', 4},
                                  {"NUMIND", 'C', 10}});
    for (const std::uint32_t c : classes) {
      const TClasse& k = WinClasse::Unite().Vue()[c];
      // Not found when the class has no main teacher or has the one left out of the folder; the
      // cell is then blank.
      const auto pp = d.Numind.find(k.ProfPrincipal);
      // The head count the class is given, else its students.
      const double effectif = k.Effectif ? k.Effectif : static_cast<double>(elevesDe[c].size());
      t.Lignes.push_back({Tx(d.Division[c]), Nb(effectif), Nb(0), Nb(effectif), Tx(pp == d.Numind.end() ? "" : pp->second)});
    }
    copie("X_DIV.DBF", "F_DIV.DBF");
  }
  const std::vector<std::uint32_t> groupes = NumerosGep(WinGroupe::Unite(), TGenreRessource::Groupe);
  std::map<std::uint32_t, std::uint32_t> groupeDeLaPartie;
  std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> composantes;
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationGroupeComposante::Unite().Tampon();
    composantes[r.Groupe].push_back({r.GenreComposante, r.Composante});
    // A part may belong to several groups; the count test keeps the first one met, and the
    // services later name the part by that group.
    if (r.GenreComposante == 3 && !groupeDeLaPartie.count(r.Composante)) groupeDeLaPartie[r.Composante] = r.Groupe;
    return false;
  });
  // Genre 2 is a class and gives its own number back. Any other genre is read as a part, whose
  // record names its class.
  auto classeDe = [](std::uint8_t genre, std::uint32_t numero) {
    return genre == 2 ? numero : WinPartieDeClasse::Unite().Vue()[numero].Classe;
  };
  {
    auto& g = table("X_GRO.DBF", {{"GROCOD", 'C', 16}, {"GROEFCO", 'N', 4}, {"GROEFDC", 'N', 4}, {"GROEFPR", 'N', 4}});
    auto& gpd = table("X_GPD.DBF", {{"GROCOD", 'C', 16}, {"DIVCOD", 'C', 8}, {"GPDEFCO", 'N', 4}, {"GPDEFDC", 'N', 4},
                                    {"GPDEFPR", 'N', 4}});
    for (const std::uint32_t n : groupes) {
      const TGroupe& gr = WinGroupe::Unite().Vue()[n];
      // A set, because a student can come through two components of the group and must count once.
      std::set<std::uint32_t> membres;
      for (const auto& [genre, numero] : composantes[n])
        for (const std::uint32_t el : elevesDe[(genre == 3 ? 0x80000000u : 0u) | numero]) membres.insert(el);
      const double effectifGroupe = gr.Effectif ? gr.Effectif : static_cast<double>(membres.size());
      g.Lignes.push_back({Tx(nomGroupe(n)), Nb(effectifGroupe), Nb(0), Nb(effectifGroupe)});
      std::set<std::uint32_t> vues;
      for (const auto& [genre, numero] : composantes[n]) {
        const std::uint32_t c = classeDe(genre, numero);
        // The set makes one row per division of the group: when two parts of the same class belong
        // to it, insert fails for the second and the part is passed over. A class without a
        // division key is passed over too.
        if (!d.Division.count(c) || !vues.insert(c).second) continue;
        const std::int32_t donne = genre == 3 ? WinPartieDeClasse::Unite().Vue()[numero].Effectif
                                              : WinClasse::Unite().Vue()[c].Effectif;
        const double effectif =
            donne ? donne : static_cast<double>(elevesDe[(genre == 3 ? 0x80000000u : 0u) | numero].size());
        gpd.Lignes.push_back({Tx(nomGroupe(n)), Tx(d.Division[c]), Nb(effectif), Nb(0), Nb(effectif)});
      }
    }
    copie("X_GRO.DBF", "F_GRO.DBF");
    copie("X_GPD.DBF", "F_GPD.DBF");
  }

  // Formations: their PP allowances, their divisions and their subjects.
  const std::vector<std::uint32_t> mefs = NumerosGep(WinMEF::Unite());
  {
    auto& tih = table("X_TIH.DBF", {{"MEFST4", 'C', 4}, {"TIHLIB", 'C', 30}});
    auto& mef = table("X_MEF.DBF", {{"MEFCOD", 'C', 11}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"MEFLCF_RAT", 'C', 6},
                                    {"MEFLLF", 'C', 40}, {"MEFSTAT4", 'C', 4}});
    std::set<std::string> stat4;
    for (std::size_t i = 0; i < mefs.size(); ++i) {
      const TMEF& m = WinMEF::Unite().Vue()[mefs[i]];
      // A missing number is built to the 11 characters of MEFCOD: "1001" and seven digits, so the
      // first formation gets "10010000001". Its first four characters then serve as the allowance
      // code.
      const std::string matricule = m.Matricule.str().empty() ? "1001" + ChiffresGep(static_cast<std::uint32_t>(i + 1), 7) : m.Matricule.str();
      const std::string code = m.Code.str().empty() ? "MEF" + std::to_string(i + 1) : m.Code.str();
      // Records the code actually written, made up or not, so that the divisions, programmes and
      // students refer to a formation that X_MEF holds.
      d.CodesMef[mefs[i]] = {code, m.Code2.str()};
      const std::string s4 = matricule.substr(0, 4);
      // Formations often share their first four characters; the set lets the allowance be written
      // once.
      if (stat4.insert(s4).second) tih.Lignes.push_back({Tx(s4), Tx("INDEMNITE P.P. " + s4)});
      mef.Lignes.push_back({Tx(matricule), Tx(code), Tx(m.Code2.str()), Tx(m.Libelle.str()),
                                                  Tx(m.LibelleLong.str()), Tx(s4)});
    }
    copie("X_MEF.DBF", "F_MEF.DBF");
  }
  {
    auto& daf = table("X_DAF.DBF", {{"DIVCOD", 'C', 8}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"DAFEFPR", 'N', 4},
                                    {"DAFEFCO", 'N', 4}, {"DAFEFDC", 'N', 4}});
    WinRelationClasseMEF::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationClasseMEF::Unite().Tampon();
      // Both keys are tested with count before being read, since reading an absent one with []
      // would add a blank entry to the map and make later tests succeed.
      if (d.Division.count(r.Classe) && d.CodesMef.count(r.MEF)) {
        const std::int32_t donne = WinClasse::Unite().Vue()[r.Classe].Effectif;
        const double effectif = donne ? donne : static_cast<double>(elevesDe[r.Classe].size());
        daf.Lignes.push_back({Tx(d.Division[r.Classe]), Tx(d.CodesMef[r.MEF].first), Tx(d.CodesMef[r.MEF].second),
                              Nb(effectif), Nb(0), Nb(0)});
      }
      return false;
    });
    copie("X_DAF.DBF", "F_DAF.DBF");
    const std::vector<TColonneGep> cles = {{"MATIMN", 'C', 6}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"PRGELE", 'C', 1}};
    // F_PRG starts with the columns of X_PRG and adds the four durations, so one row can be built
    // for both tables.
    auto durees = cles;
    for (const char* nom : {"PRGHU", "PRGHMN", "PRGHMX", "PRGDB"}) durees.push_back({nom, 'N', 5, 2});
    auto& xprg = table("X_PRG.DBF", cles);
    auto& fprg = table("F_PRG.DBF", durees);
    WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationMatiereMEF::Unite().Tampon();
      if (!r.Matiere || !d.CodesMef.count(r.MEF)) return false;
      // The mode counts from 1 while the string counts from 0: mode 1 gives "S", mode 5 gives "X".
      // A value outside 1 to 5 gives a blank instead of reading out of the string.
      const std::string ele = r.ModaliteDElection >= 1 && r.ModaliteDElection <= 5
                                  ? std::string(1, "SOFNX"[r.ModaliteDElection - 1]) : std::string();
      TLigneGep cle = {Tx(CodeMatiereGep(r.Matiere)), Tx(d.CodesMef[r.MEF].first), Tx(d.CodesMef[r.MEF].second), Tx(ele)};
      // The row is copied into X_PRG before the durations are added to it; done later, it would be
      // too wide for that table.
      xprg.Lignes.push_back(cle);
      // Either the single duration or the range is filled, the other being 0. With 180 and 180
      // minutes the cells are 3, 0, 0; with 120 and 180 they are 0, 2, 3. HeuresGep rounds to
      // hundredths, so 50 minutes become 0.83.
      const bool fixe = r.DureeMinimum == r.DureeMaximum;
      cle.push_back(Nb(fixe ? HeuresGep(r.DureeMinimum) : 0));
      cle.push_back(Nb(fixe ? 0 : HeuresGep(r.DureeMinimum)));
      cle.push_back(Nb(fixe ? 0 : HeuresGep(r.DureeMaximum)));
      cle.push_back(Nb(HeuresGep(r.DureeDedoubleeEtablissement)));
      fprg.Lignes.push_back(cle);
      return false;
    });
  }

  // Places, regimes, guardians, students and their groups.
  table("F_TCDP.DBF", {{"CDPNAT", 'C', 1}, {"CDPCOP", 'C', 3}, {"CDPDPT", 'C', 3}, {"CDPLIB", 'C', 30}}).Lignes = {
      {Tx("C"), Tx(""), Tx("075"), Tx("PARIS")}, {Tx("C"), Tx(""), Tx("092"), Tx("NANTERRE")},
      {Tx("D"), Tx(""), Tx("974"), Tx("LA REUNION")}, {Tx("P"), Tx("100"), Tx("999"), Tx("FRANCE")}};
  table("F_TABN.DBF", {{"TABNAT", 'C', 2}, {"TABCOD", 'C', 2}, {"TABLIC", 'C', 10}, {"TABLIL", 'C', 30}}).Lignes = {
      {Tx("RG"), Tx("0"), Tx("EXTERNE"), Tx("EXTERNE LIBRE")}, {Tx("RG"), Tx("2"), Tx("DP DAN"), Tx("DEMI-PENSIONNAIRE DANS L'ETAB.")}};
  std::map<std::uint32_t, std::uint32_t> paireDeLEleve;
  {
    std::vector<TColonneGep> colonnes = {{"ERENO", 'C', 6}, {"ERENOM", 'C', 20}, {"EREPRE", 'C', 25}, {"EREADR", 'C', 25},
                                      {"EREADRS", 'C', 25}, {"ERECLD", 'C', 5}, {"ERELCOM", 'C', 50}, {"EREANOM", 'C', 20},
                                      {"EREAPRE", 'C', 25}, {"EREAADR", 'C', 25}, {"EREACLD", 'C', 5}, {"EREALCOM", 'C', 50}};
    static const char* const Telephones[] = {"ERENP1", "EREPP1", "EREEP1", "ERENP2", "EREPP2", "EREEP2"};
    for (const char* nom : Telephones) colonnes.push_back({nom, 'C', nom[4] == 'N' ? std::uint8_t(46) : std::uint8_t(20)});
    auto& ere = table("F_ERE.DBF", colonnes);
    std::uint32_t numero = 0;
    WinResponsablesEleve::Unite().Parcourir(0, [&] {
      const auto& r = *WinResponsablesEleve::Unite().Tampon();
      if (!r.Eleve) return false;
      // The base's pair number is kept when set. Otherwise the counter, which rises only in that
      // case, gives 500001, 500002 and so on. The neighbour's numbers are moved up by 200000, so
      // 500001 becomes 700001.
      const std::uint32_t ereno = (r.NumeroEREGEP ? r.NumeroEREGEP : ++numero + 500000) + (deuxieme ? 200000 : 0);
      // F_ELE is filled later and finds the student's pair through this map.
      paireDeLEleve[r.Eleve] = ereno;
      TLigneGep l = {Tx(std::to_string(ereno))};
      // Names and telephones are set aside because their columns come after the addresses of both
      // guardians; they are joined to the row after the loop.
      TLigneGep tel;
      for (int rang = 0; rang < 2; ++rang) {
        const std::uint32_t resp = rang == 0 ? r.Responsable1 : r.Responsable2;
        const TResponsable* p = resp ? WinResponsable::Unite().Vue().Si(resp) : nullptr;
        if (!p || p->Nom.str().empty()) {
          // An absent guardian must still fill his cells. The first has six address cells and the
          // second five, the second address line existing for the first only; with the number in
          // front and six telephone cells, a row has 1 + 6 + 5 + 6 = 18 values.
          for (int k = 0; k < 5; ++k) l.push_back(Tx(""));
          if (rang == 0) l.push_back(Tx(""));
          for (int k = 0; k < 3; ++k) tel.push_back(Tx(""));
          continue;
        }
        const std::string ville = p->Ville ? WinVille::Unite().Vue()[p->Ville].Libelle.str() : "";
        l.push_back(Tx(p->Nom.str()));
        l.push_back(Tx(p->Prenoms.str()));
        l.push_back(Tx(p->Adresse1.str()));
        if (rang == 0) l.push_back(Tx(p->Adresse2.str()));
        l.push_back(Tx(p->CodePostal.str()));
        l.push_back(Tx(ville));
        tel.push_back(Tx(MajusculesGep(p->Nom.str() + " " + p->Prenoms.str())));
        tel.push_back(Tx(p->Telephone.str()));
        tel.push_back(Tx(p->TelephonePortable.str()));
      }
      l.insert(l.end(), tel.begin(), tel.end());
      ere.Lignes.push_back(l);
      return false;
    });
  }
  std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::string>>> options;
  WinRelationMatiereEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationMatiereEleve::Unite().Tampon();
    options[r.Eleve].push_back({r.Ordre, CodeMatiereGep(r.Matiere)});
    return false;
  });
  std::map<std::uint32_t, std::string> elenoet;
  {
    std::vector<TColonneGep> colonnes = {{"ELENOET", 'C', 11}, {"ELENOM", 'C', 25}, {"ELEPRE", 'C', 25}, {"ELENONAT", 'C', 11},
                                      {"ELEDATNAIS", 'D', 8}, {"ELESEXE", 'C', 1}, {"ELELNAIS", 'C', 30},
                                      {"ELEDEPNAIS", 'C', 3}, {"ELECNAIS", 'C', 3}, {"ELENAT", 'C', 3}, {"ELEDOUBL", 'C', 1},
                                      {"DIVCOD", 'C', 8}, {"MEFLCF", 'C', 6}, {"MEFLCM", 'C', 5}, {"ELEREG", 'C', 2},
                                      {"ERENO", 'C', 6}, {"ELELI", 'C', 1}, {"ELEALI", 'C', 1}, {"ELEDSE", 'D', 8}};
    static const char* const Options[] = {"ELEOPT1", "ELEOPT2", "ELEOPT3",  "ELEOPT4",  "ELEOPT5",  "ELEOPT6",
                                          "ELEOPT7", "ELEOPT8", "ELEOPT9", "ELEOPT10", "ELEOPT11", "ELEOPT12"};
    for (const char* nom : Options) colonnes.push_back({nom, 'C', 6});
    auto& ele = table("F_ELE.DBF", colonnes);
    // The label is compared whole for "M." and "M", since "MME" begins with the same letter. A
    // label beginning with "MM" gives "2", another one "0", and no guardian or no civility gives a
    // blank.
    auto civilite = [](std::uint32_t responsable) -> std::string {
      const TResponsable* p = responsable ? WinResponsable::Unite().Vue().Si(responsable) : nullptr;
      if (!p || !p->Civilite) return "";
      const std::string c = MajusculesGep(WinCivilite::Unite().Vue()[p->Civilite].Libelle.str());
      return c == "M." || c == "M" ? "1" : c.rfind("MM", 0) == 0 ? "2" : "0";
    };
    const TDateTime rentree = infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2);
    for (std::size_t i = 0; i < base.Eleves.size(); ++i) {
      const std::uint32_t n = base.Eleves[i];
      const TEleve& el = WinEleve::Unite().Vue()[n];
      // The same three cases as for teachers: the neighbour's numbers run from 200001, the base's
      // own number comes next, and a missing one is made from 100001 on.
      const std::string noet = deuxieme ? std::to_string(200001 + i)
                               : el.NumeroDansEtablissement.str().empty() ? std::to_string(100001 + i)
                                                                          : el.NumeroDansEtablissement.str();
      const std::string prenom =
          deuxieme ? WinEleve::Unite().Vue()[base.Eleves[(i + 1) % base.Eleves.size()]].Prenom.str() : el.Prenom.str();
      // Also serves F_EAG below: a student absent from this map gets no group row.
      elenoet[n] = noet;
      const auto classe = classeDeLEleve.find(n);
      const auto paire = paireDeLEleve.find(n);
      std::string eli, eali;
      if (WinResponsablesEleve::AllerAuxResponsablesDeLEleve(n)) {
        eli = civilite(WinResponsablesEleve::Unite().Tampon()->Responsable1);
        eali = civilite(WinResponsablesEleve::Unite().Tampon()->Responsable2);
      }
      // The last student stays in the table, with a leaving date 30 days after the start of the
      // year; the others carry 0 there.
      const bool parti = i + 1 == base.Eleves.size() && !deuxieme;
      if (parti) e.EleveParti = noet;
      TLigneGep l = {Tx(noet), Tx(el.Nom.str()), Tx(prenom), Tx(deuxieme ? "" : el.NumeroNational.str().substr(0, 11)), Nb(el.Date),
                  Tx(el.Sexe ? "F" : "M"), Tx(""), Tx(""), Tx(""), Tx(""), Tx(el.Redoublant ? "O" : "N"),
                  Tx(classe != classeDeLEleve.end() && d.Division.count(classe->second) ? d.Division[classe->second] : ""),
                  Tx(el.MEF && d.CodesMef.count(el.MEF) ? d.CodesMef[el.MEF].first : ""),
                  Tx(el.MEF && d.CodesMef.count(el.MEF) ? d.CodesMef[el.MEF].second : ""), Tx(""),
                  Tx(paire != paireDeLEleve.end() ? std::to_string(paire->second) : ""), Tx(eli), Tx(eali),
                  Nb(parti ? rentree + 30 : 0)};
      auto opts = options[n];
      // Sorts by the option's order, then by subject code when two share the same order, so the
      // columns do not depend on the order of the walk.
      std::sort(opts.begin(), opts.end());
      // Twelve cells are added whatever the number of options: missing ones are blank and those
      // past the twelfth are dropped. With the 19 values before them, they make the 31 columns of
      // the table.
      for (std::size_t k = 0; k < 12; ++k) l.push_back(Tx(k < opts.size() ? opts[k].second : ""));
      ele.Lignes.push_back(l);
    }
    // Two students the base does not have yet, in the first class.
    const std::string premiere = classes.empty() ? "" : d.Division[classes[0]];
    // The literal is split after \xE9 because a hexadecimal escape takes in all the hex digits
    // that follow, and the "a" would be read as one of them.
    const char* const nouveaux[2][3] = {{"NOUVEAU", "Arthur", "M"}, {"NOUVELLE", "L\xE9" "a", "F"}};
    for (int k = 0; k < (deuxieme ? 0 : 2); ++k) {
      const std::string noet = std::to_string(900001 + k);
      e.ElevesAjoutes.push_back(noet);
      TLigneGep l = {Tx(noet), Tx(nouveaux[k][0]), Tx(nouveaux[k][1]), Tx(""), Nb(EncodeDate(2012, 3 + k, 4)),
                  Tx(nouveaux[k][2]), Tx(""), Tx(""), Tx(""), Tx(""), Tx("N"), Tx(premiere), Tx(""), Tx(""), Tx(""), Tx(""),
                  Tx(""), Tx(""), Nb(0)};
      // The new students have no options, but their rows need the twelve cells to reach the
      // table's width.
      for (int o = 0; o < 12; ++o) l.push_back(Tx(""));
      ele.Lignes.push_back(l);
    }
    auto& eag = table("F_EAG.DBF", {{"ELENOET", 'C', 11}, {"GROCOD", 'C', 16}});
    for (const std::uint32_t g : groupes) {
      // The members are gathered as for the head count in X_GRO, through the set, so a student in
      // two components gets one row for the group.
      std::set<std::uint32_t> membres;
      for (const auto& [genre, numero] : composantes[g])
        for (const std::uint32_t el : elevesDe[(genre == 3 ? 0x80000000u : 0u) | numero]) membres.insert(el);
      for (const std::uint32_t el : membres)
        if (elenoet.count(el)) eag.Lignes.push_back({Tx(elenoet[el]), Tx(nomGroupe(g))});
    }
  }
  {
    auto& sal = table("X_SAL.DBF", {{"SALCOD", 'C', 15}, {"SALLIB", 'C', 40}});
    for (const std::uint32_t s : NumerosGep(WinSalle::Unite(), TGenreRessource::Salle)) {
      const TSalle& r = WinSalle::Unite().Vue()[s];
      sal.Lignes.push_back({Tx(r.Nom.str()), Tx(r.Infos.str())});
    }
  }

  // Services: one per teacher, subject and class or group, with the hours
  // of the courses that make it (a fortnight course counts half).
  {
    std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> ressources;
    // The links are gathered by course in one walk, so the walk over the courses below can look
    // its resources up directly.
    WinRelationCoursRessource::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationCoursRessource::Unite().Tampon();
      ressources[r.Cours].push_back({r.GenreRessource, r.Ressource});
      return false;
    });
    using TCle = std::tuple<std::string, std::string, char, std::string>;  // NUMIND, subject, type, name
    std::map<TCle, double> minutes;
    // The map sorts its keys; this list keeps the order in which services were first met, and that
    // order gives them their numbers.
    std::vector<TCle> ordre;
    WinCours::Unite().Parcourir(0, [&] {
      const TCours& c = *WinCours::Unite().Tampon();
      // A son course is passed over while its father is counted, so the hours of both are not
      // added together.
      if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils || !c.Matiere) return false;
      const std::string matiere = CodeMatiereGep(c.Matiere);
      std::vector<std::string> profs;
      std::vector<std::pair<char, std::string>> publics;
      for (const auto& [genre, numero] : ressources[WinCours::Unite().NumeroCourant()]) {
        // The teacher left out of the folder has no key, so he is not named here.
        if (genre == static_cast<std::uint8_t>(TGenreRessource::Professeur) && d.Numind.count(numero))
          profs.push_back(d.Numind[numero]);
        if (genre == static_cast<std::uint8_t>(TGenreRessource::Classe) && d.Division.count(numero))
          publics.push_back({'D', d.Division[numero]});
        if (genre == static_cast<std::uint8_t>(TGenreRessource::Groupe))
          publics.push_back({'G', nomGroupe(numero)});
        if (genre == static_cast<std::uint8_t>(TGenreRessource::PartieDeClasse)) {
          // A part is not a public of its own in these tables: it is written as the first group
          // that holds it, or failing that as its class's division.
          const auto g = groupeDeLaPartie.find(numero);
          if (g != groupeDeLaPartie.end()) publics.push_back({'G', nomGroupe(g->second)});
          else if (d.Division.count(classeDe(3, numero))) publics.push_back({'D', d.Division[classeDe(3, numero)]});
        }
      }
      // A blank teacher lets the loop below run once, so that a course without a known teacher
      // still makes a service.
      if (profs.empty()) profs.push_back("");
      // Two places at one an hour are 120 minutes, or 60 for an alternating course.
      const double duree = c.Duree * 60.0 / placesParHeure * (c.EstAlterne ? 0.5 : 1.0);
      for (const auto& p : profs)
        for (const auto& [type, nom] : publics) {
          // Each teacher is paired with each public, and each pair receives the full duration: two
          // teachers before three classes add to six services.
          const TCle cle{p, matiere, type, nom};
          // This test has to come before the addition, which creates the entry.
          if (!minutes.count(cle)) ordre.push_back(cle);
          minutes[cle] += duree;
        }
      return false;
    });
    auto& men = table("X_MEN.DBF", {{"MENNUM", 'C', 5}, {"MATIMN", 'C', 6}, {"PRGELE", 'C', 1}, {"MOCOCO", 'C', 2},
                                    {"NUMIND", 'C', 10}, {"AINIGR", 'C', 10}, {"ELSTTY", 'C', 1}, {"ELSTCO", 'C', 16},
                                    {"MENHEN", 'N', 5, 2}, {"MENHAG", 'N', 5, 2}, {"MENHCO", 'N', 5, 2},
                                    {"MENHPO", 'N', 5, 2}});
    auto& fmen = table("F_MEN.DBF", {{"MENNUM", 'C', 5}, {"MATIMN", 'C', 6}, {"DISCCO", 'C', 5}});
    std::map<std::string, std::string> disciplineDeLaMatiere;
    for (const std::uint32_t m : matieres) {
      const TMatiere& r = WinMatiere::Unite().Vue()[m];
      const TDiscipline* dis = r.Discipline ? WinDiscipline::Unite().Vue().Si(r.Discipline) : nullptr;
      // A subject without a discipline gets a blank here, and its services are then left out of
      // F_MEN.
      disciplineDeLaMatiere[r.Code.str()] = dis ? dis->Nom.str().substr(0, 5) : "";
    }
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      const auto& [prof, matiere, type, nom] = ordre[i];
      // "S" and four digits fill the 5 characters of MENNUM: the first service is "S0001".
      const std::string mennum = "S" + ChiffresGep(static_cast<std::uint32_t>(i + 1), 4);
      const double h = HeuresGep(minutes[ordre[i]]);
      men.Lignes.push_back({Tx(mennum), Tx(matiere), Tx(""), Tx("CG"), Tx(prof), Tx(""), Tx(std::string(1, type == 'G' ? 'G' : 'D')),
                            Tx(nom), Nb(h), Nb(h), Nb(h), Nb(h)});
      if (!disciplineDeLaMatiere[matiere].empty())
        fmen.Lignes.push_back({Tx(mennum), Tx(matiere), Tx(disciplineDeLaMatiere[matiere])});
    }
    auto& tdi = table("F_TDI.DBF", {{"DISCCO", 'C', 5}, {"DISCLC", 'C', 10}});
    std::set<std::string> vues;
    WinDiscipline::Unite().Parcourir(0, [&] {
      const TDiscipline& r = *WinDiscipline::Unite().Tampon();
      // Codes are cut to the width of DISCCO, so two names with the same first five characters
      // become one; the set keeps the first and drops the other.
      const std::string code = r.Nom.str().substr(0, 5);
      if (!code.empty() && vues.insert(code).second) tdi.Lignes.push_back({Tx(code), Tx(r.Libelle.str().substr(0, 10))});
      return false;
    });
  }
  {
    auto& cal = table("F_CAL.DBF", {{"SEMNUM", 'N', 2}, {"SEMDEB", 'D', 8}});
    // DayOfWeek counts from Sunday as 1, so 2 is Monday. The loop steps back to the Monday on or
    // before the start of the year; 2 September 2024 is one already and stays.
    TDateTime lundi = infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2);
    while (DayOfWeek(lundi) != 2) lundi -= 1;
    for (int s = 0; s < 37; ++s) cal.Lignes.push_back({Nb(s + 1), Nb(lundi + 7.0 * s)});
  }

  // Written in the catalogue's order, every file dated alike but one.
  std::error_code code;
  std::filesystem::create_directories(FIO::VersChemin(dossier), code);
  // The folder itself is tested rather than the error code, which covers both a folder that
  // existed before and one just made.
  if (!std::filesystem::is_directory(FIO::VersChemin(dossier))) {
    if (erreur) *erreur = "the folder " + dossier + " cannot be made";
    return false;
  }
  // Left unset for the second establishment, so no file name matches it below and all its files
  // get the same date.
  if (!deuxieme) e.FichierPosterieur = "X_SAL.DBF";
  std::vector<std::string> ordreFichiers = FichiersGep();
  try {
    for (const std::string& nom : ordreFichiers) {
      const auto t = std::find_if(tables.begin(), tables.end(), [&](const TTableGep& x) { return x.Nom == nom; });
      if (t == tables.end()) throw EDBError(nom + " has no table");
      EcrireTableGep(dossier, *t);
      const std::string chemin = FIO::JoindreChemin(dossier, nom);
      // 86400 seconds are one day.
      const std::time_t date = DateDesFichiers + (nom == e.FichierPosterieur ? 86400 : 0);
      const timespec temps[2] = {{date, 0}, {date, 0}};
      // Access and modification times are set after the table has been closed, since a later write
      // to the file would replace them.
      utimensat(AT_FDCWD, FIO::VersChemin(chemin).c_str(), temps, 0);
      // The last four characters are the extension: "X_SAL.DBF" gives "X_SAL.BAK". Removing a file
      // that does not exist is not an error.
      std::filesystem::remove(FIO::VersChemin(FIO::JoindreChemin(dossier, nom.substr(0, nom.size() - 4) + ".BAK")));
    }
  } catch (const std::exception& x) {
    if (erreur) *erreur = x.what();
    return false;
  }
  if (ecarts) *ecarts = e;
  return true;
}

}  // namespace zem::generateur
