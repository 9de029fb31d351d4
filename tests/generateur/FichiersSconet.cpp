/*
 * Turns the generated school held in the current base into seven XML files and a zip of the
 * students file, then a second set dated a month later. EcrireExportSconet first settles the codes
 * of subjects, formations and divisions in maps, then writes the files one after the other through
 * a TEcrivainXML, so that a code in one file is found again in the next. The relation tables are
 * walked into maps before the files that need them. TEcartsSconet collects along the way the
 * counts and deliberate differences from the base. The first failure stops the export and leaves
 * the files already written in place.
 */
#include "FichiersSconet.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "EcrivainXML.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"

namespace zem::generateur {

namespace {

// The order matters: the export picks its files by index through `chemin`, from 0 for geography to
// 6 for guardians, and ArchiverSconet takes entry 5 as the name of its item. Moving a name moves
// the content written under it.
const char* const FichiersBEE[] = {"BEE_Geographique.xml", "BEE_Etablissement.xml", "BEE_Commun.xml",
                                "BEE_Nomenclature.xml", "BEE_Structure.xml",     "BEE_Eleve.xml",
                                "BEE_Responsable.xml"};

// Dates as the exports write them: day/month/year.
std::string DateSconet(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  return Chiffres(static_cast<std::uint32_t>(j), 2) + "/" + Chiffres(static_cast<std::uint32_t>(m), 2) + "/" +
         Chiffres(static_cast<std::uint32_t>(a), 4);
}

// Collects the record numbers of a table in the order Parcourir gives them. With a genre, the
// default resource of that genre is left out; with Aucun, the records are taken unfiltered.
// Callers rely on the order: the rank of a formation makes its substitute code, and the first
// class is the one renamed.
template <class Unite>
std::vector<std::uint32_t> NumerosSconet(Unite& unite, TGenreRessource genre = TGenreRessource::Aucun) {
  std::vector<std::uint32_t> n;
  unite.Parcourir(0, [&] {
    if (genre == TGenreRessource::Aucun || !WinRessource::EstRessourceParDefaut(genre, true))
      n.push_back(unite.NumeroCourant());
    return false;
  });
  return n;
}

// One list element opened around each record.
struct TElementSconet {
  // Held by reference, so the writer must be declared before the element. Closing happens at the
  // end of the scope, in reverse order of declaration: the bare blocks in the export exist to
  // close a list before its sibling opens, and removing one would nest the lists.
  TEcrivainXML& w;
  TElementSconet(TEcrivainXML& e, const char* nom) : w(e) { w.Ouvrir(nom); }
  ~TElementSconet() { w.Fermer(); }
  TElementSconet(const TElementSconet&) = delete;
  TElementSconet& operator=(const TElementSconet&) = delete;
};

// An address ready to write, all in text. The Id carries a prefix chosen by the caller, "E" for a
// student, "R" for a guardian, "RA" for a grandparent, and must equal the ADRESSE_ID written on
// the person's own record.
struct TAdresseSconet {
  std::string Id, Ligne1, Ligne2, CodePostal, Commune;
};

// Writes one address under whatever list is open. The attribute belongs to the opening tag, so it
// comes before the first field.
void EcrireAdresseSconet(TEcrivainXML& w, const TAdresseSconet& a) {
  TElementSconet e(w, "ADRESSE");
  w.Attribut("ADRESSE_ID", a.Id);
  w.Champ("LIGNE1_ADRESSE", a.Ligne1);
  w.Champ("LIGNE2_ADRESSE", a.Ligne2);
  w.Champ("CODE_POSTAL", a.CodePostal);
  w.Champ("LIBELLE_POSTAL", a.Commune);
  w.Champ("CODE_PAYS", "100");
  w.Champ("LL_PAYS", "FRANCE");
  // The commune and department codes go with Paris postcodes alone: "75012" gets both, "92000"
  // gets neither.
  if (a.CodePostal.rfind("75", 0) == 0) {
    w.Champ("CODE_COMMUNE_INSEE", "75056");
    w.Champ("CODE_DEPARTEMENT", "075");
  }
}

// Every 4th address has moved in the export a month later.
TAdresseSconet DemenagementSconet(TAdresseSconet a, std::size_t rang, bool miseAJour) {
  // Ranks count from 0, so 1, 5, 9 and so on move. Rank 5 becomes "7 AVENUE DES TILLEULS" and rank
  // 41 "3 AVENUE DES TILLEULS". The Id is kept, so the second export shows the same address with
  // other content.
  if (miseAJour && rang % 4 == 1) {
    a.Ligne1 = std::to_string(2 + rang % 40) + " AVENUE DES TILLEULS";
    a.Ligne2.clear();
    a.CodePostal = "75012";
    a.Commune = "PARIS";
  }
  return a;
}

// The head of every file: its school and its dates.
void ParametresSconet(TEcrivainXML& w, const std::string& uaj, TDateTime rentree, TDateTime date) {
  TElementSconet p(w, "PARAMETRES");
  w.Champ("UAJ", uaj);
  w.Champ("ANNEE_SCOLAIRE", DateSconet(rentree));
  w.Champ("DATE_EXPORT", DateSconet(date));
  w.Champ("HORODATAGE", DateSconet(date));
}

// Ends a file and reports a failure with its path in front of the writer's own message. The
// elements opened by hand must be closed before the call.
bool TerminerSconet(TEcrivainXML& w, const std::string& fichier, std::string* erreur) {
  if (w.Terminer()) return true;
  if (erreur) *erreur = fichier + ": " + w.Erreur();
  return false;
}

// The students file as an archive of one item, as the national application
// offers it for download.
bool ArchiverSconet(const std::string& xml, const std::string& archive, std::string* erreur) {
  int code = 0;
  // ZIP_TRUNCATE drops what an earlier run left, so that the archive holds its one item however
  // often the export is made.
  zip_t* z = zip_open(FIO::VersChemin(archive).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) {
    if (erreur) *erreur = "the archive " + archive + " cannot be made";
    return false;
  }
  // The length -1 means the whole file. libzip reads the source when the archive is closed, so the
  // XML must be complete by now and stay on disk until zip_close returns.
  zip_source_t* s = zip_source_file(z, FIO::VersChemin(xml).c_str(), 0, -1);
  // The item takes the bare file name, without the folder. Once zip_file_add succeeds the archive
  // owns the source, which must then not be freed here.
  const bool ok = s && zip_file_add(z, FichiersBEE[5], s, ZIP_FL_OVERWRITE) >= 0;
  if (!ok) {
    // After a refusal the source still belongs to the caller, hence the explicit free; zip_discard
    // then drops the archive without writing it.
    if (s) zip_source_free(s);
    zip_discard(z);
    if (erreur) *erreur = "the archive " + archive + " refused its item";
    return false;
  }
  // A failed zip_close leaves the handle allocated, and zip_discard releases it.
  if (zip_close(z) < 0) {
    zip_discard(z);
    if (erreur) *erreur = "the archive " + archive + " cannot be written";
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> FichiersSconet() { return {std::begin(FichiersBEE), std::end(FichiersBEE)}; }

// Writes one complete export from the current base, which must be the one `base` describes, since
// its record numbers are looked up in the tables. `miseAJour` shifts the export date and moves
// some addresses; identifiers and codes are computed the same way in both cases, so the two
// exports can be matched record by record.
bool EcrireExportSconet(const std::string& dossier, const TBaseGeneree& base, bool miseAJour, TEcartsSconet* ecarts,
                        std::string* erreur) {
  namespace E = WinEtablissement;
  // Stands in when the caller wants no record of the differences, so the code below fills `e`
  // without testing a pointer.
  TEcartsSconet local;
  TEcartsSconet& e = ecarts ? *ecarts : local;
  // A record reused from an earlier call starts again from zero; the counters below only add.
  e = TEcartsSconet();
  // Places the table on the main establishment, whose buffer is copied a few lines below; the copy
  // must follow this call.
  if (!E::AllerALEtablissementPrincipal()) {
    if (erreur) *erreur = "the base has no establishment";
    return false;
  }
  std::error_code ec;
  // The result is not tested because create_directories also returns false for a folder that
  // already exists; the error code tells a real failure apart.
  std::filesystem::create_directories(FIO::VersChemin(dossier), ec);
  if (ec) {
    if (erreur) *erreur = "the folder " + dossier + " cannot be made";
    return false;
  }
  const TEtablissement et = *E::Unite().Tampon();
  const std::string uaj = et.NumeroRNE.str();
  e.UAJ = uaj;
  // The kind of school is read from the start of its name; a name that does not begin with "LYCEE"
  // is treated as a collège. This chooses the nature, the short name and the second school.
  const bool lycee = et.Nom.str().rfind("LYCEE", 0) == 0;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // A base without a start of year gets 2 September 2024. An end that is not after the start is
  // replaced by the start plus 305 days, here 4 July 2025.
  const TDateTime rentree = infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2);
  const TDateTime fin = infos.DateFinAnnee > rentree ? infos.DateFinAnnee : rentree + 305;
  // With the default start, the first export is dated 5 September 2024 and the update 5 October.
  const TDateTime date = rentree + 3 + (miseAJour ? 30 : 0);
  const auto chemin = [&](std::size_t i) { return dossier + "/" + FichiersBEE[i]; };

  // The keys the GEP folder and the STS-Web file of the same school give.
  std::map<std::uint32_t, std::string> codeMatiere, codeMef;
  // The code comes from the rank in base.Matieres, not from the record number: rank 12 gives 10012
  // on six digits. Reordering that list changes the codes.
  for (std::size_t i = 0; i < base.Matieres.size(); ++i)
    codeMatiere[base.Matieres[i]] = Chiffres(static_cast<std::uint32_t>(10000 + i), 6);
  const std::vector<std::uint32_t> mefs = NumerosSconet(WinMEF::Unite());
  for (std::size_t i = 0; i < mefs.size(); ++i) {
    // A formation's own matricule wins. Without one, "1001" and the rank from 1 on seven digits
    // make an eleven-character code.
    const TMEF& m = WinMEF::Unite().Vue()[mefs[i]];
    codeMef[mefs[i]] = m.Matricule.str().empty() ? "1001" + Chiffres(static_cast<std::uint32_t>(i + 1), 7)
                                                 : m.Matricule.str();
  }
  // The default class and the default group are left out, and so appear neither as structures nor,
  // through the `division` map, as the division of a student.
  const std::vector<std::uint32_t> classes = NumerosSconet(WinClasse::Unite(), TGenreRessource::Classe);
  const std::vector<std::uint32_t> groupes = NumerosSconet(WinGroupe::Unite(), TGenreRessource::Groupe);
  std::map<std::uint32_t, std::string> division;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const std::string nom = WinClasse::Unite().Vue()[classes[i]].Nom.str();
    division[classes[i]] = nom;
    // One class is given another name than in the base: "6A" is exported as "6AB", within eight
    // characters. The new name replaces the entry in `division`, from which the structures, the
    // groups and the students all take it.
    if (i == 0) {
      e.ClasseRenommee = nom;
      e.NomDansSconet = (nom + "B").substr(0, 8);
      division[classes[i]] = e.NomDansSconet;
    }
  }
  e.AutreRNE = lycee ? "0750655R" : "0750043L";
  e.DivisionAutreRNE = "EXT1";

  // 1. Geography, the one file in UTF-8.
  {
    TEcrivainXML w(chemin(0), "UTF-8");
    w.Ouvrir("BEE_GEOGRAPHIQUE");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "PAYS_NATIONALITES");
      for (const auto& [code, nom] : std::vector<std::pair<std::string, std::string>>{
               {"100", "FRANCE"}, {"134", "ESPAGNE"}, {"350", "MAROC"}}) {
        TElementSconet a(w, "PAYS_NATIONALITE");
        w.Champ("CODE_PAYS", code);
        w.Champ("LIBELLE_COURT", nom);
        w.Champ("LIBELLE_LONG", nom);
      }
    }
    {
      TElementSconet l(w, "DEPARTEMENTS");
      for (const auto& [code, nom] : std::vector<std::pair<std::string, std::string>>{
               {"075", "PARIS"}, {"092", "HAUTS-DE-SEINE"}, {"971", "GUADELOUPE"}, {"974", "LA R\xC9UNION"}}) {
        TElementSconet a(w, "DEPARTEMENT");
        w.Champ("CODE_DEPARTEMENT_INSEE", code);
        w.Champ("CODE_DEPARTEMENT_MEN", code);
        // The last branch serves 974. A department added to the list above needs its own case
        // here, or it gets the code 28.
        w.Champ("CODE_ACADEMIE", code == "075" ? "01" : code == "092" ? "25" : code == "971" ? "32" : "28");
        w.Champ("LIBELLE_LONG", nom);
      }
    }
    {
      TElementSconet l(w, "COMMUNES");
      for (const auto& [code, nom] : std::vector<std::pair<std::string, std::string>>{
               {"75056", "PARIS"}, {"92050", "NANTERRE"}, {"97105", "BASSE-TERRE"}, {"97411", "SAINT-DENIS"}}) {
        TElementSconet a(w, "COMMUNE");
        w.Champ("CODE_COMMUNE_INSEE", code);
        // Overseas departments take three digits of the commune code, the others two behind a
        // zero: "97105" gives "971", "75056" gives "075". The result must be a code of the
        // departments list.
        w.Champ("CODE_DEPARTEMENT_INSEE", code.substr(0, 2) == "97" ? code.substr(0, 3) : "0" + code.substr(0, 2));
        w.Champ("LIBELLE_LONG", nom);
      }
    }
    // These two close DONNEES and the root, opened by hand; the lists were closed by their blocks.
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(0), erreur)) return false;
  }

  // 2. Establishments: the school and the one of the outside division.
  const std::string nom = et.Nom.str();
  // Splits the name at its first space. Without a space, substr(0, npos) gives the whole name as
  // the main part, and the second part needs its own test, as npos + 1 wraps to 0 and would repeat
  // the name.
  const std::size_t blanc = nom.find(' ');
  {
    TEcrivainXML w(chemin(1));
    w.Ouvrir("BEE_ETABLISSEMENTS");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "ACADEMIES");
      TElementSconet a(w, "ACADEMIE");
      w.Champ("CODE_ACADEMIE", "01");
      TElementSconet ls(w, "ETABLISSEMENTS");
      // Turn 0 is the school of the base, turn 1 the other school, whose code the outside division
      // bears.
      for (int k = 0; k < 2; ++k) {
        TElementSconet s(w, "ETABLISSEMENT");
        w.Champ("CODE_RNE", k == 0 ? uaj : e.AutreRNE);
        w.Champ("CODE_NATURE", lycee ? "300" : "340");
        w.Champ("SIGLE", lycee ? "LYC" : "CLG");
        w.Champ("CODE_PAYS", "100");
        w.Champ("DENOM_PRINC", k == 0 ? nom.substr(0, blanc) : lycee ? "LYCEE" : "COLLEGE");
        w.Champ("DENOM_COMPL", k == 0 ? (blanc == std::string::npos ? "" : nom.substr(blanc + 1)) : "GEORGE SAND");
        w.Champ("LIGNE1_ADRESSE", k == 0 ? et.Adresse.str() : "4 RUE DU TEMPLE");
        w.Champ("CODE_COMMUNE_INSEE", "75056");
        w.Champ("CODE_POSTAL", k == 0 ? et.CP.str() : "75004");
        w.Champ("DATE_OUVERTURE", "01/09/1965");
        w.Champ("TELEPHONE", k == 0 ? et.TelSecretariat.str() : "0142720000");
      }
    }
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(1), erreur)) return false;
  }

  // 3. Common data: the school's identity and its year.
  {
    TEcrivainXML w(chemin(2));
    w.Ouvrir("BEE_COMMUN");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet u(w, "UAJ");
      w.Champ("ETAB_UAJ_ID", uaj);
      w.Champ("DENOM_PRINC", nom.substr(0, blanc));
      w.Champ("DENOM_COMPL", blanc == std::string::npos ? "" : nom.substr(blanc + 1));
      w.Champ("LIGNE1_ADRESSE", et.Adresse.str());
      w.Champ("CODE_POSTAL", et.CP.str());
      w.Champ("CODE_COMMUNE_INSEE", "75056");
      w.Champ("CODE_PAYS", "100");
      w.Champ("TELEPHONE", et.TelSecretariat.str());
    }
    {
      TElementSconet a(w, "ANNEE_SCOLAIRE");
      w.Champ("DATE_DEBUT_ELEVE", DateSconet(rentree));
      w.Champ("DATE_FIN_ELEVE", DateSconet(fin));
      // The teachers' year opens one day before the students'.
      w.Champ("DATE_DEBUT_PROF", DateSconet(rentree - 1));
      w.Champ("DATE_FIN_PROF", DateSconet(fin));
    }
    {
      TElementSconet l(w, "PERIODES_PEDAGOGIQUES");
      for (int t = 0; t < 3; ++t) {
        TElementSconet p(w, "PERIODE_PEDAGOGIQUE");
        w.Champ("CODE_PERIODE", "T" + std::to_string(t + 1));
        // Terms start every 100 days from the start of the year: days 0 to 99, 100 to 199, then
        // from 200 to the end of the year, whatever length that leaves.
        w.Champ("DATE_DEBUT", DateSconet(rentree + 100 * t));
        w.Champ("DATE_FIN", DateSconet(t == 2 ? fin : rentree + 100 * t + 99));
        w.Champ("LL_PERIODE", std::to_string(t + 1) + (t == 0 ? "er" : "e") + " trimestre");
      }
    }
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(2), erreur)) return false;
  }

  // 4. Nomenclatures: the lists the structures and students name.
  {
    TEcrivainXML w(chemin(3));
    w.Ouvrir("BEE_NOMENCLATURES");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "MEFS");
      for (const std::uint32_t m : mefs) {
        const TMEF& f = WinMEF::Unite().Vue()[m];
        TElementSconet a(w, "MEF");
        w.Champ("CODE_MEF", codeMef[m]);
        w.Champ("FORMATION", f.Code.str());
        w.Champ("SPECIALITE", f.Code2.str());
        // A formation without a long label is given its ordinary one.
        w.Champ("LIBELLE_LONG", f.LibelleLong.str().empty() ? f.Libelle.str() : f.LibelleLong.str());
        w.Champ("LIBELLE_EDITION", f.Libelle.str());
      }
    }
    {
      TElementSconet l(w, "MATIERES");
      // Goes through base.Matieres, the list `codeMatiere` was built from, so that a code is there
      // for every subject written.
      for (const std::uint32_t m : base.Matieres) {
        const TMatiere& s = WinMatiere::Unite().Vue()[m];
        TElementSconet a(w, "MATIERE");
        w.Champ("CODE_MATIERE", codeMatiere[m]);
        w.Champ("CODE_GESTION", s.Code.str());
        w.Champ("LIBELLE_COURT", s.Code.str());
        w.Champ("LIBELLE_LONG", s.Libelle.str());
      }
    }
    using TCodes = std::vector<std::pair<std::string, std::string>>;
    // Writes a plain list of codes and labels. The short label is the first 12 characters:
    // "DEMI-PENSIONNAIRE DANS L'ETAB." becomes "DEMI-PENSION".
    const auto liste = [&](const char* conteneur, const char* element, const char* cle, const TCodes& codes) {
      TElementSconet l(w, conteneur);
      for (const auto& [code, libelle] : codes) {
        TElementSconet a(w, element);
        w.Champ(cle, code);
        w.Champ("LIBELLE_COURT", libelle.substr(0, 12));
        w.Champ("LIBELLE_LONG", libelle);
      }
    };
    // The codes of these lists are repeated as literals in the students and guardians files: "O"
    // and "F" for options, "0" and "2" for regimes, "01" for a departure, "50" for a grandparent.
    // A code changed here must be changed there too.
    liste("MODALITES_ELECTION", "MODALITE_ELECTION", "CODE_MODALITE_ELECT",
          {{"S", "TRONC COMMUN"}, {"O", "OBLIGATOIRE"}, {"F", "FACULTATIF"}});
    liste("REGIMES", "REGIME", "CODE_REGIME", {{"0", "EXTERNE LIBRE"}, {"2", "DEMI-PENSIONNAIRE DANS L'ETAB."}});
    liste("LIENS_PARENTE", "LIEN_PARENTE", "CODE_PARENTE",
          {{"1", "PERE"}, {"2", "MERE"}, {"0", "PERE ET MERE"}, {"50", "GRAND-PARENT"}, {"90", "AUTRE LIEN"}});
    liste("PROVENANCES", "PROVENANCE", "CODE_PROVENANCE", {{"1", "ETABLISSEMENT PUBLIC"}});
    liste("MOTIFS_SORTIE", "MOTIF_SORTIE", "CODE_MOTIF_SORTIE", {{"01", "DEMENAGEMENT"}});
    liste("CONTRATS", "CONTRAT", "CODE_CONTRAT", {{"10", "PUBLIC"}});
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(3), erreur)) return false;
  }

  // The classes of each group, through its classes and parts; the groups
  // each class or part takes part in.
  std::map<std::uint32_t, std::set<std::uint32_t>> classesDuGroupe;
  // Keyed by genre and number together, because a class and a part may bear the same number.
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::set<std::uint32_t>> groupesDe;
  constexpr auto kClasse = static_cast<std::uint8_t>(TGenreRessource::Classe);
  constexpr auto kPartie = static_cast<std::uint8_t>(TGenreRessource::PartieDeClasse);
  // A class is recorded directly, a part through the class it belongs to. Being a set, a group
  // made of two parts of one class names that class once.
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationGroupeComposante::Unite().Tampon();
    if (r.GenreComposante == kClasse) classesDuGroupe[r.Groupe].insert(r.Composante);
    if (r.GenreComposante == kPartie)
      classesDuGroupe[r.Groupe].insert(WinPartieDeClasse::Unite().Vue()[r.Composante].Classe);
    groupesDe[{r.GenreComposante, r.Composante}].insert(r.Groupe);
    return false;
  });
  // A class may have several formations, kept in the order of the relation table.
  std::map<std::uint32_t, std::vector<std::uint32_t>> mefsDeLaClasse;
  WinRelationClasseMEF::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationClasseMEF::Unite().Tampon();
    mefsDeLaClasse[r.Classe].push_back(r.MEF);
    return false;
  });

  // 5. Structures: divisions, then groups and the divisions they draw on.
  {
    TEcrivainXML w(chemin(4));
    w.Ouvrir("BEE_STRUCTURES");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "DIVISIONS");
      for (const std::uint32_t c : classes) {
        TElementSconet d(w, "DIVISION");
        w.Champ("CODE_STRUCTURE", division[c]);
        w.Champ("LIBELLE_LONG", division[c]);
        w.Champ("CODE_CONTRAT", "10");
        // Each structure names its school, which the import keeps it by.
        w.Champ("CODE_RNE", uaj);
        // A class without a formation gets no MEFS_APPARTENANCE element at all, rather than an
        // empty one.
        const auto m = mefsDeLaClasse.find(c);
        if (m != mefsDeLaClasse.end()) {
          TElementSconet lm(w, "MEFS_APPARTENANCE");
          for (const std::uint32_t f : m->second) {
            TElementSconet a(w, "MEF_APPARTENANCE");
            w.Champ("CODE_MEF", codeMef[f]);
          }
        }
        ++e.Divisions;
      }
      // A division taught elsewhere, under the other school's RNE.
      TElementSconet d(w, "DIVISION");
      // `d` was opened after the loop and closes with the block, before the list that holds it.
      // This division is counted like the others but exists in no table of the base.
      w.Champ("CODE_STRUCTURE", e.DivisionAutreRNE);
      w.Champ("LIBELLE_LONG", "DIVISION EXTERIEURE");
      w.Champ("CODE_RNE", e.AutreRNE);
      ++e.Divisions;
    }
    {
      TElementSconet l(w, "GROUPES");
      for (const std::uint32_t g : groupes) {
        TElementSconet a(w, "GROUPE");
        const std::string n = WinGroupe::Unite().Vue()[g].Nom.str();
        w.Champ("CODE_STRUCTURE", n);
        w.Champ("LIBELLE_LONG", n);
        w.Champ("CODE_RNE", uaj);
        const auto c = classesDuGroupe.find(g);
        if (c != classesDuGroupe.end()) {
          TElementSconet ld(w, "DIVISIONS_APPARTENANCE");
          for (const std::uint32_t k : c->second) {
            // Skips a class that was not exported, such as the default one. The test must come
            // before division[k], which would otherwise add an empty name to the map.
            if (!division.count(k)) continue;
            TElementSconet da(w, "DIVISION_APPARTENANCE");
            w.Champ("CODE_STRUCTURE", division[k]);
          }
        }
        ++e.Groupes;
      }
    }
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(4), erreur)) return false;
  }

  // Each student's division and groups.
  std::map<std::uint32_t, std::uint32_t> classeDeLEleve;
  std::map<std::uint32_t, std::set<std::uint32_t>> groupesDeLEleve;
  // A link to a class sets the student's division, the last one met winning. A link to a class or
  // a part also brings in the groups that contain it; the set keeps a group reached by both ways
  // from being written twice.
  WinRelationRessourceEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationRessourceEleve::Unite().Tampon();
    if (r.GenreRessource == kClasse) classeDeLEleve[r.NumeroEleve] = r.NumeroRessource;
    const auto g = groupesDe.find({r.GenreRessource, r.NumeroRessource});
    if (g != groupesDe.end()) groupesDeLEleve[r.NumeroEleve].insert(g->second.begin(), g->second.end());
    return false;
  });
  // The order comes first in the pair so that a plain sort ranks a student's options, the subject
  // number deciding between equal orders.
  std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> options;  // order, subject
  WinRelationMatiereEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationMatiereEleve::Unite().Tampon();
    // A subject outside base.Matieres has no code to export, and its option is dropped.
    if (codeMatiere.count(r.Matiere)) options[r.Eleve].push_back({r.Ordre, r.Matiere});
    return false;
  });
  // Each student's guardians, as the base links them.
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> responsables;
  WinResponsablesEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinResponsablesEleve::Unite().Tampon();
    // Number 0 must stay out of the map: it is the Numero of the new students, who would otherwise
    // inherit these guardians.
    if (r.Eleve) responsables[r.Eleve] = {r.Responsable1, r.Responsable2};
    return false;
  });
  // Builds an address from a guardian's record under the given id. Number 0, an unknown guardian
  // or an empty first line gives the default address in Paris, so an ADRESSE_ID does not point to
  // nothing.
  const auto adresseDe = [](std::uint32_t responsable, const std::string& id) {
    const TResponsable* p = responsable ? WinResponsable::Unite().Vue().Si(responsable) : nullptr;
    TAdresseSconet a{id, "1 RUE DES ECOLES", "", "75005", "PARIS"};
    if (p && !p->Adresse1.str().empty()) {
      a.Ligne1 = p->Adresse1.str();
      a.Ligne2 = p->Adresse2.str();
      a.CodePostal = p->CodePostal.str();
      a.Commune = p->Ville ? WinVille::Unite().Vue()[p->Ville].Libelle.str() : "";
    }
    return a;
  };

  // 6. Students: the students, their options and structures, then their addresses.
  struct TEleveExporte {
    // Prepared once and read by the four lists of the students file, then by the guardians file.
    // Id links a student across them, Noet is the number reported in the differences, and an empty
    // Division means that no exported class was found.
    std::string Id, Noet, National, Nom, Prenom, Sexe, Division, Mef;
    TDateTime Naissance = 0, Sortie = 0;
    bool Redoublant = false;
    std::uint32_t Numero = 0;  // in the base; 0 for a new student
  };
  std::vector<TEleveExporte> eleves;
  for (std::size_t i = 0; i < base.Eleves.size(); ++i) {
    const std::uint32_t n = base.Eleves[i];
    const TEleve& el = WinEleve::Unite().Vue()[n];
    TEleveExporte x;
    x.Numero = n;
    // Ids follow the rank in base.Eleves, so both exports of one base give a student the same Id.
    // The new students start at 5900001, clear of these up to 900000 students.
    x.Id = std::to_string(5000001 + i);
    x.Noet = el.NumeroDansEtablissement.str().empty() ? std::to_string(100001 + i) : el.NumeroDansEtablissement.str();
    x.National = el.NumeroNational.str().substr(0, 11);
    x.Nom = el.Nom.str();
    x.Prenom = el.Prenom.str();
    x.Sexe = el.Sexe ? "2" : "1";
    x.Naissance = el.Date;
    x.Redoublant = el.Redoublant;
    const auto c = classeDeLEleve.find(n);
    if (c != classeDeLEleve.end() && division.count(c->second)) x.Division = division[c->second];
    if (el.MEF && codeMef.count(el.MEF)) x.Mef = codeMef[el.MEF];
    // The last three have left since the start of the year.
    if (i + 3 >= base.Eleves.size()) {
      // The test adds 3 to the index because size() - 3 is unsigned and would wrap with fewer than
      // three students. With 100 students, ranks 97, 98 and 99 leave, 30 days after the start.
      x.Sortie = rentree + 30;
      e.ElevesPartis.push_back(x.Noet);
    }
    eleves.push_back(x);
  }
  // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that follows,
  // and the "a" of the name would be read as part of it.
  const char* const nouveaux[2][3] = {{"NOUVEAU", "Arthur", "1"}, {"NOUVELLE", "L\xE9" "a", "2"}};
  for (int k = 0; k < 2; ++k) {
    TEleveExporte x;
    x.Id = std::to_string(5900001 + k);
    x.Noet = std::to_string(900001 + k);
    x.Nom = nouveaux[k][0];
    x.Prenom = nouveaux[k][1];
    x.Sexe = nouveaux[k][2];
    x.Naissance = EncodeDate(2012, 3 + k, 4);
    // The new students join the first class, under the name it bears in the export. Numero stays
    // 0, which keeps them out of the lookups in the base.
    x.Division = classes.empty() ? "" : division[classes[0]];
    e.ElevesAjoutes.push_back(x.Noet);
    eleves.push_back(x);
  }
  // Counts the lines of the file, so departed and new students are both included.
  e.Eleves = eleves.size();
  {
    TEcrivainXML w(chemin(5));
    w.Ouvrir("BEE_ELEVES");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "ELEVES");
      // The rank, not the record, drives the variety of regime, birthplace and nationality below,
      // so the same base gives the same file.
      for (std::size_t i = 0; i < eleves.size(); ++i) {
        const TEleveExporte& x = eleves[i];
        TElementSconet a(w, "ELEVE");
        w.Attribut("ELEVE_ID", x.Id);
        w.Champ("ID_NATIONAL", x.National);
        w.Champ("ELENOET", x.Noet);
        w.Champ("NOM", x.Nom);
        w.Champ("PRENOM", x.Prenom);
        w.Champ("DATE_NAISS", x.Naissance > 0 ? DateSconet(x.Naissance) : "");
        w.Champ("DOUBLEMENT", x.Redoublant ? "1" : "0");
        w.Champ("CODE_PAYS", "100");
        w.Champ("CODE_REGIME", i % 3 == 0 ? "0" : "2");
        // A new student enters two days before the export date: the day after the start in the
        // first export, 31 days after it in the update.
        w.Champ("DATE_ENTREE", DateSconet(x.Numero ? rentree : date - 2));
        w.Champ("DATE_SORTIE", x.Sortie > 0 ? DateSconet(x.Sortie) : "");
        w.Champ("CODE_MOTIF_SORTIE", x.Sortie > 0 ? "01" : "");
        // Born in Paris, in Guadeloupe, or where the export does not say.
        w.Champ("CODE_DEPARTEMENT_NAISS", i % 5 == 0 ? "" : i % 5 == 1 ? "971" : "075");
        w.Champ("CODE_COMMUNE_INSEE_NAISS", i % 5 == 0 ? "" : i % 5 == 1 ? "97105" : "75056");
        w.Champ("VILLE_NAISS", i % 5 == 0 ? "" : i % 5 == 1 ? "BASSE-TERRE" : "PARIS");
        // Must match the id given to adresseDe in the ADRESSES list below.
        w.Champ("ADRESSE_ID", "E" + x.Id);
        w.Champ("CODE_SEXE", x.Sexe);
        w.Champ("CODE_PAYS_NAT", i % 17 == 3 ? "134" : "100");
        w.Champ("CODE_MEF", x.Mef);
        w.Champ("CODE_PROVENANCE", "1");
      }
    }
    {
      TElementSconet l(w, "OPTIONS");
      for (const TEleveExporte& x : eleves) {
        auto o = options.find(x.Numero);
        // New students and students without options get no OPTION element.
        if (!x.Numero || o == options.end()) continue;
        std::sort(o->second.begin(), o->second.end());
        TElementSconet a(w, "OPTION");
        w.Attribut("ELEVE_ID", x.Id);
        w.Champ("ELENOET", x.Noet);
        for (std::size_t k = 0; k < o->second.size(); ++k) {
          TElementSconet oe(w, "OPTIONS_ELEVE");
          // Options are numbered from 1 by rank, not by their stored order: orders 2 and 5 become
          // 1 and 2. The sort above must therefore come first; it also decides which option is the
          // compulsory one, the rest being optional.
          w.Champ("NUM_OPTION", std::to_string(k + 1));
          w.Champ("CODE_MODALITE_ELECT", k == 0 ? "O" : "F");
          w.Champ("CODE_MATIERE", codeMatiere[o->second[k].second]);
        }
      }
    }
    {
      TElementSconet l(w, "STRUCTURES");
      for (const TEleveExporte& x : eleves) {
        TElementSconet a(w, "STRUCTURES_ELEVE");
        w.Attribut("ELEVE_ID", x.Id);
        w.Champ("ELENOET", x.Noet);
        // A student without a division still has a STRUCTURES_ELEVE element, and may list groups
        // alone. "D" marks a division and "G" a group.
        if (!x.Division.empty()) {
          TElementSconet s(w, "STRUCTURE");
          w.Champ("CODE_STRUCTURE", x.Division);
          w.Champ("TYPE_STRUCTURE", "D");
        }
        for (const std::uint32_t g : groupesDeLEleve[x.Numero]) {
          TElementSconet s(w, "STRUCTURE");
          w.Champ("CODE_STRUCTURE", WinGroupe::Unite().Vue()[g].Nom.str());
          w.Champ("TYPE_STRUCTURE", "G");
        }
      }
    }
    {
      TElementSconet l(w, "ADRESSES");
      for (std::size_t i = 0; i < eleves.size(); ++i) {
        const TEleveExporte& x = eleves[i];
        // A student lives at the first guardian's address; without a guardian, as for the new
        // students, the default address is used.
        const auto r = responsables.find(x.Numero);
        const TAdresseSconet a = DemenagementSconet(adresseDe(r == responsables.end() ? 0 : r->second.first, "E" + x.Id), i,
                                        miseAJour);
        // Repeats the condition of DemenagementSconet, and both must change together for the list
        // of changed addresses to agree with the file.
        if (miseAJour && i % 4 == 1) e.AdressesChangees.push_back(x.Noet);
        EcrireAdresseSconet(w, a);
      }
    }
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(5), erreur)) return false;
  }
  // Comes after the students file has been finished, as the archive reads it back from disk; the
  // XML stays beside the archive.
  if (!ArchiverSconet(chemin(5), dossier + "/" + ArchiveElevesSconet, erreur)) return false;

  // 7. Guardians: persons, their links with the students, then their addresses.
  {
    // One row between a student and a person. Personne is "P" and the guardian's number, or "A"
    // and the student's Id for a grandparent; the letters keep the two kinds of id apart.
    struct TLien {
      std::string Eleve, Personne, Legal, Parente;
    };
    std::vector<std::uint32_t> personnes;  // the base's guardians, each once
    // Brothers and sisters share guardians: the set lets a person into `personnes` at the first
    // meeting, while a link is still made for each child. The order of first meeting is the rank
    // that decides who moves.
    std::set<std::uint32_t> vues;
    std::vector<TLien> liens;
    std::vector<std::string> autres;  // a grandparent, legal link 0, for some students
    for (std::size_t i = 0; i < eleves.size(); ++i) {
      const TEleveExporte& x = eleves[i];
      const auto r = responsables.find(x.Numero);
      // A student without a guardians record is left out here, grandparent included.
      if (r == responsables.end()) continue;
      const std::uint32_t rangs[2] = {r->second.first, r->second.second};
      for (int k = 0; k < 2; ++k) {
        const std::uint32_t p = rangs[k];
        const TResponsable* t = p ? WinResponsable::Unite().Vue().Si(p) : nullptr;
        // A guardian who is missing or has no name yields neither a person nor a link, so no link
        // names a person absent from the list.
        if (!t || t->Nom.str().empty()) continue;
        if (vues.insert(p).second) personnes.push_back(p);
        // The kinship codes the import turns into civilities: 1 a father
        // (M.), 2 a mother (Mme).
        liens.push_back({x.Id, "P" + std::to_string(p), k == 0 ? "1" : "2", k == 0 ? "2" : "1"});
      }
      // Ranks 2, 9, 16 and so on have a grandparent, who is one more person and one more link.
      if (i % 7 == 2) {
        autres.push_back(x.Id);
        liens.push_back({x.Id, "A" + x.Id, "0", "50"});
      }
    }
    e.Personnes = personnes.size() + autres.size();
    e.Liens = liens.size();
    // The legal code is a single digit, 0, 1 or 2, and serves as the index of its counter; another
    // code would need room in LiensLegaux.
    for (const TLien& l : liens) ++e.LiensLegaux[l.Legal[0] - '0'];

    TEcrivainXML w(chemin(6));
    w.Ouvrir("BEE_RESPONSABLES");
    ParametresSconet(w, uaj, rentree, date);
    w.Ouvrir("DONNEES");
    {
      TElementSconet l(w, "PERSONNES");
      for (const std::uint32_t p : personnes) {
        const TResponsable& t = WinResponsable::Unite().Vue()[p];
        TElementSconet a(w, "PERSONNE");
        w.Attribut("PERSONNE_ID", "P" + std::to_string(p));
        w.Champ("NOM", t.Nom.str());
        w.Champ("PRENOM", t.Prenoms.str());
        w.Champ("TEL_PERSONNEL", t.Telephone.str());
        w.Champ("TEL_PORTABLE", t.TelephonePortable.str());
        w.Champ("MEL", t.EMail.str());
        w.Champ("ADRESSE_ID", "R" + std::to_string(p));
      }
      for (const std::string& id : autres) {
        TElementSconet a(w, "PERSONNE");
        w.Attribut("PERSONNE_ID", "A" + id);
        w.Champ("NOM", "GRAND-PARENT " + id);
        w.Champ("PRENOM", "Jeanne");
        w.Champ("TEL_PORTABLE", "06 12 34 56 78");
        w.Champ("ADRESSE_ID", "RA" + id);
      }
    }
    {
      TElementSconet l(w, "RESPONSABLES");
      for (const TLien& k : liens) {
        TElementSconet a(w, "RESPONSABLE_ELEVE");
        w.Champ("ELEVE_ID", k.Eleve);
        w.Champ("PERSONNE_ID", k.Personne);
        w.Champ("RESP_LEGAL", k.Legal);
        w.Champ("CODE_PARENTE", k.Parente);
        // The guardian with legal code 1 is the one who pays; code 2 and the grandparent are
        // written with 0.
        w.Champ("RESP_FINANCIER", k.Legal == "1" ? "1" : "0");
        w.Champ("PERS_CONTACT", "1");
      }
    }
    {
      TElementSconet l(w, "ADRESSES");
      // The rank here is that of the person, whereas the students file uses the student's, so a
      // move is decided separately in each file.
      for (std::size_t i = 0; i < personnes.size(); ++i)
        EcrireAdresseSconet(w, DemenagementSconet(adresseDe(personnes[i], "R" + std::to_string(personnes[i])), i, miseAJour));
      // Grandparents do not go through DemenagementSconet and keep the same address in both
      // exports.
      for (const std::string& id : autres) EcrireAdresseSconet(w, {"RA" + id, "9 PLACE DU MARCHE", "", "92000", "NANTERRE"});
    }
    w.Fermer();
    w.Fermer();
    if (!TerminerSconet(w, chemin(6), erreur)) return false;
  }
  return true;
}

// Writes the first export into the folder and, if it succeeded, the update into a subfolder. The
// update gets no record, so `ecarts` describes the first export; the changed addresses, filled in
// for an update, are obtained by calling EcrireExportSconet directly with miseAJour set.
bool EcrireFichiersSconet(const std::string& dossier, const TBaseGeneree& base, TEcartsSconet* ecarts,
                          std::string* erreur) {
  return EcrireExportSconet(dossier, base, false, ecarts, erreur) &&
         EcrireExportSconet(dossier + "/" + DossierMiseAJourSconet, base, true, nullptr, erreur);
}

}  // namespace zem::generateur
