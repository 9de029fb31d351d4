/*
 * Writes the school held in the open base as an STS-Web XML document, and can add a few unusual
 * records to that base. The writing first gathers identifiers, head counts and services into maps,
 * then writes the parameters, the nomenclatures, the teachers and the structure. These parts look
 * their codes up in the same maps, so that a reference in one matches its definition in another.
 * The unusual records go into the base itself, so a document shows them only if they were added
 * before it is written.
 */
#include "FichierSTSWeb.h"

#include "EcrivainXML.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Xi.h"

namespace zem::generateur {

namespace {

// Minutes as hours with two decimals and a point, whatever the locale.
std::string Heures(double minutes) {
  // Rounds to whole hundredths before splitting, so that a carry reaches the hours: 50 minutes
  // give 83 and "0.83", 65 minutes give 108 and "1.08". Without the padding to two digits the
  // latter would read 1.8.
  const long long centiemes = std::llround(minutes / 60.0 * 100.0);
  return std::to_string(centiemes / 100) + "." + Chiffres(static_cast<std::uint32_t>(centiemes % 100), 2);
}

std::string Date(TDateTime date) {
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  return Chiffres(static_cast<std::uint32_t>(a), 4) + "-" + Chiffres(static_cast<std::uint32_t>(m), 2) + "-" +
         Chiffres(static_cast<std::uint32_t>(j), 2);
}

template <class Unite>
std::vector<std::uint32_t> Ressources(Unite& unite, TGenreRessource genre) {
  std::vector<std::uint32_t> n;
  // The callback returns false to go on to the next record and true to stop. The default-resource
  // test is given no number, so it belongs inside the walk, where the record in question is the
  // current one.
  unite.Parcourir(0, [&] {
    if (!WinRessource::EstRessourceParDefaut(genre, true)) n.push_back(unite.NumeroCourant());
    return false;
  });
  return n;
}

// One service: a subject taught to a class or a group, the hours of its
// structure and each teacher's hours (minutes while they are summed).
struct TService {
  // Kept in minutes until Heures writes the total, so rounding happens once per service and not
  // once per course.
  double Structure = 0;
  // Set as soon as one course of the service has two teachers or more, and kept from then on. Two
  // teachers who each take their own courses do not set it.
  bool CoEnseignement = false;
  std::map<std::string, double> Enseignants;  // NUMIND -> minutes
};
// 'D' a class or 'G' a group, its record, the subject's national code.
using TCleService = std::tuple<char, std::uint32_t, std::string>;

}  // namespace

// Puts the suffix before the extension: "a/sts.xml" gives "a/sts-2.xml" for the second
// establishment. A dot before the last slash belongs to a folder, so "a.b/sts" has no extension
// and gives "a.b/sts-2".
std::string NomFichierSTSWeb(const std::string& fichier, TFichierSTSWeb genre) {
  if (genre == TFichierSTSWeb::Etablissement) return fichier;
  const std::size_t barre = fichier.find_last_of('/');
  std::size_t point = fichier.find_last_of('.');
  if (point == std::string::npos || (barre != std::string::npos && point < barre)) point = fichier.size();
  return fichier.substr(0, point) + (genre == TFichierSTSWeb::DeuxiemeEtablissement ? "-2" : "-MAJ") +
         fichier.substr(point);
}

// Fails when the base has no establishment or when the writer refuses something, with the reason
// in erreur if it is given. The base is read before the writer is opened, so the first failure
// leaves the file untouched. The writer needs checking only at the end, since it ignores the calls
// that follow a refusal.
bool EcrireFichierSTSWeb(const std::string& fichier, const TBaseGeneree& base, std::string* erreur,
                         TFichierSTSWeb contenu) {
  namespace E = WinEtablissement;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Divides the course lengths further down, so a count of zero or less is replaced by one place
  // an hour.
  const double placesParHeure = infos.PlacesParHeure > 0 ? infos.PlacesParHeure : 1;
  if (!E::AllerALEtablissementPrincipal()) {
    if (erreur) *erreur = "the base has no establishment";
    return false;
  }
  // A copy, because the unit's buffer holds whichever record is current.
  const TEtablissement et = *E::Unite().Tampon();
  // Only a name that begins with LYCEE in capitals makes a lycée; another name is written with the
  // collège's codes. The neighbour school takes the same kind as the school itself.
  const bool lycee = et.Nom.str().rfind("LYCEE", 0) == 0;
  const bool deuxieme = contenu == TFichierSTSWeb::DeuxiemeEtablissement;
  const bool miseAJour = contenu == TFichierSTSWeb::MiseAJourEnseignants;
  // The second establishment is a neighbour school: its own RNE and name,
  // its divisions and groups coded apart from the school's, its teachers
  // other people with identifiers of another range.
  const std::string suffixeStructure = deuxieme ? "B" : "";
  // Class codes go through this function wherever they are written: the division, the groups that
  // draw on it and its principal teachers. A code written without it would match no division in
  // the second establishment's document.
  const auto nomClasse = [&](std::uint32_t c) { return WinClasse::Unite().Vue()[c].Nom.str() + suffixeStructure; };
  const auto nomGroupe = [&](std::uint32_t g) { return WinGroupe::Unite().Vue()[g].Nom.str() + suffixeStructure; };

  // The keys the GEP folder of the same school gives: teachers' NUMIND,
  // subjects' national codes, formations' codes.
  std::map<std::uint32_t, std::string> numind, codeMatiere, mef;
  // Missing identifiers come from the teacher's position in the base's list: the fifth gets
  // 1000000005. The second establishment numbers them all from 2000000001, even those with an
  // identifier of their own. The order of the list must therefore stay the same for two documents
  // to name the same person alike.
  for (std::size_t i = 0; i < base.Professeurs.size(); ++i) {
    const TProfesseur& p = WinProfesseur::Unite().Vue()[base.Professeurs[i]];
    numind[base.Professeurs[i]] = deuxieme ? Chiffres(static_cast<std::uint32_t>(2000000001 + i), 10)
                                  : p.NumeroIndividu.str().empty()
                                      ? Chiffres(static_cast<std::uint32_t>(1000000001 + i), 10)
                                      : p.NumeroIndividu.str();
  }
  // The position gives the code on six digits: "010000" for the first subject, "010001" for the
  // second. A subject of the base that is not in this list has no code, and its courses and
  // programmes are left out.
  for (std::size_t i = 0; i < base.Matieres.size(); ++i)
    codeMatiere[base.Matieres[i]] = Chiffres(static_cast<std::uint32_t>(10000 + i), 6);
  const std::vector<std::uint32_t> mefs = [] {
    std::vector<std::uint32_t> n;
    WinMEF::Unite().Parcourir(0, [&] {
      n.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
    return n;
  }();
  // A formation without a Matricule gets eleven digits made from its rank, "10010000001" for the
  // first. The first four serve as its level further down, so these formations share the level
  // 1001.
  for (std::size_t i = 0; i < mefs.size(); ++i) {
    const TMEF& m = WinMEF::Unite().Vue()[mefs[i]];
    mef[mefs[i]] = m.Matricule.str().empty() ? "1001" + Chiffres(static_cast<std::uint32_t>(i + 1), 7)
                                             : m.Matricule.str();
  }

  // Students of each class and part, for the head counts a record lacks.
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::set<std::uint32_t>> eleves;
  // Sets of students, so that one linked several times to the same class or part counts once.
  WinRelationRessourceEleve::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationRessourceEleve::Unite().Tampon();
    eleves[{r.GenreRessource, r.NumeroRessource}].insert(r.NumeroEleve);
    return false;
  });
  // The record's own head count wins when it is positive; otherwise the distinct students are
  // counted. A class or part without students gets an empty set from the map's operator[] and is
  // written as 0.
  const auto effectif = [&](std::uint8_t genre, std::uint32_t numero, std::int32_t donne) {
    return std::to_string(donne > 0 ? static_cast<std::size_t>(donne) : eleves[{genre, numero}].size());
  };
  constexpr auto kClasse = static_cast<std::uint8_t>(TGenreRessource::Classe);
  constexpr auto kPartie = static_cast<std::uint8_t>(TGenreRessource::PartieDeClasse);

  const std::vector<std::uint32_t> classes = Ressources(WinClasse::Unite(), TGenreRessource::Classe);
  const std::vector<std::uint32_t> groupes = Ressources(WinGroupe::Unite(), TGenreRessource::Groupe);
  const std::set<std::uint32_t> estClasse(classes.begin(), classes.end());
  // A group's classes and parts; the group that takes a part.
  std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> composantes;
  std::map<std::uint32_t, std::uint32_t> groupeDeLaPartie;
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const auto& r = *WinRelationGroupeComposante::Unite().Tampon();
    composantes[r.Groupe].push_back({r.GenreComposante, r.Composante});
    // When several groups take the same part, the first one the walk meets keeps it, so the part's
    // courses count for a single group. The components list keeps the part under each of them.
    if (r.GenreComposante == kPartie && !groupeDeLaPartie.count(r.Composante))
      groupeDeLaPartie[r.Composante] = r.Groupe;
    return false;
  });
  // Expects a class or a part: whatever is not a class is looked up among the parts.
  const auto classeDe = [&](std::uint8_t genre, std::uint32_t numero) {
    return genre == kClasse ? numero : WinPartieDeClasse::Unite().Vue()[numero].Classe;
  };

  // The services of the teaching courses (a fortnight course counts half),
  // each course once in its structure's hours and once for each teacher.
  std::map<TCleService, TService> services;
  {
    std::map<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>> ressources;
    // The links are gathered by course beforehand, so the walk of the courses finds them by number
    // without walking the links again for each one.
    WinRelationCoursRessource::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationCoursRessource::Unite().Tampon();
      ressources[r.Cours].push_back({r.GenreRessource, r.Ressource});
      return false;
    });
    WinCours::Unite().Parcourir(0, [&] {
      const TCours& c = *WinCours::Unite().Tampon();
      // A service is keyed by its subject's national code, so a course whose subject has none
      // cannot be counted. The course that AjouterAnomaliesSTSWeb makes for its own subject falls
      // here unless that subject is added to base.Matieres.
      if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils ||
          !codeMatiere.count(c.Matiere))
        return false;
      std::vector<std::string> profs;
      // A set, because a course may reach the same group by several ways: linked to the group and
      // to two of its parts, it still counts once there. A class linked beside the group is
      // another entry and receives the hours as well.
      std::set<std::pair<char, std::uint32_t>> publics;
      for (const auto& [genre, numero] : ressources[WinCours::Unite().NumeroCourant()]) {
        switch (static_cast<TGenreRessource>(genre)) {
          case TGenreRessource::Professeur:
            if (numind.count(numero)) profs.push_back(numind[numero]);
            break;
          case TGenreRessource::Classe:
            if (estClasse.count(numero)) publics.insert({'D', numero});
            break;
          case TGenreRessource::Groupe:
            publics.insert({'G', numero});
            break;
          case TGenreRessource::PartieDeClasse:
            // A part is no structure of the document, so its hours go to the group that takes it
            // or, failing that, to its class.
            if (const auto g = groupeDeLaPartie.find(numero); g != groupeDeLaPartie.end())
              publics.insert({'G', g->second});
            else if (estClasse.count(classeDe(kPartie, numero)))
              publics.insert({'D', classeDe(kPartie, numero)});
            break;
          default:
            break;
        }
      }
      // Duree is in places: two places at two an hour make 60 minutes, or 30 when the course
      // alternates.
      const double minutes = c.Duree * 60.0 / placesParHeure * (c.EstAlterne ? 0.5 : 1.0);
      for (const auto& [genre, numero] : publics) {
        TService& s = services[{genre, numero, codeMatiere[c.Matiere]}];
        // Teachers are not shared out. A course of 60 minutes with two teachers adds 60 to the
        // structure and 60 to each of them; another of 60 with the first alone brings the
        // structure and that teacher to 120 and leaves the second at 60.
        s.Structure += minutes;
        s.CoEnseignement = s.CoEnseignement || profs.size() > 1;
        for (const std::string& p : profs) s.Enseignants[p] += minutes;
      }
      return false;
    });
  }

  TEcrivainXML w(fichier);
  w.Ouvrir("STS_ZEM");

  // ---- The establishment and its year.
  w.Ouvrir("PARAMETRES");
  {
    w.Ouvrir("UAJ");
    const std::string nom = !deuxieme ? et.Nom.str() : lycee ? "LYCEE PAUL BERT" : "COLLEGE PIERRE CURIE";
    // The name is cut at its first blank: "COLLEGE PIERRE CURIE" gives "COLLEGE" and "PIERRE
    // CURIE". A name of one word goes whole into the first field, and the second, being empty, is
    // not written.
    const std::size_t blanc = nom.find(' ');
    w.Attribut("CODE", !deuxieme ? et.NumeroRNE.str() : lycee ? "0750655R" : "0750043L");
    w.Champ("SIGLE", lycee ? "LYC" : "CLG");
    w.Champ("DENOM_PRINC", nom.substr(0, blanc));
    w.Champ("DENOM_COMPL", blanc == std::string::npos ? "" : nom.substr(blanc + 1));
    w.Champ("CODE_NATURE", lycee ? "300" : "340");
    w.Champ("CODE_CATEGORIE", lycee ? "LYC" : "CLG");
    w.Champ("ADRESSE", deuxieme ? lycee ? "8 RUE DES ARTS" : "4 RUE DES ARTS" : et.Adresse.str());
    w.Champ("COMMUNE", et.Ville.str());
    w.Champ("CODE_POSTAL", et.CP.str());
    w.Champ("TELEPHONE", deuxieme ? "0143261600" : et.TelSecretariat.str());
    w.Champ("STATUT", "PUBLIC");
    w.Champ("ETABLISSEMENT_SENSIBLE", "0");
    w.Ouvrir("ACADEMIE");
    w.Attribut("CODE", "01");
    w.Champ("LIBELLE", et.Academie.str());
    w.Fermer();
    w.Fermer();
    const TDateTime debut = infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2);
    // An end that is missing or not after the start is replaced by a day 305 days after the start,
    // so the year written has a positive length.
    const TDateTime fin = infos.DateFinAnnee > debut ? infos.DateFinAnnee : debut + 305;
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(debut, annee, mois, jour);
    w.Ouvrir("ANNEE_SCOLAIRE");
    w.Attribut("ANNEE", std::to_string(annee));
    w.Champ("DATE_DEBUT", Date(debut));
    w.Champ("DATE_FIN", Date(fin));
    w.Fermer();
  }
  w.Fermer();

  // ---- Nomenclatures.
  w.Ouvrir("NOMENCLATURES");
  // The base's civilities, coded by their rank.
  std::map<std::uint32_t, std::string> codeCivilite;
  {
    // The list's destructor closes its element, hence a block for each list: the end of the block
    // closes it before the next one opens. Without the block, the next list would be nested inside
    // this one.
    TListe l(w, "CIVILITES");
    WinCivilite::Unite().Parcourir(0, [&] {
      const std::string libelle = WinCivilite::Unite().Tampon()->Libelle.str();
      if (libelle.empty()) return false;
      // The map's size before the insertion gives the rank, so the codes run 1, 2, 3 without a
      // gap: a civility with no label takes none. The teachers read this map later, so it must be
      // filled before INDIVIDUS is written.
      const std::string code = std::to_string(codeCivilite.size() + 1);
      codeCivilite[WinCivilite::Unite().NumeroCourant()] = code;
      w.Ouvrir("CIVILITE");
      w.Attribut("CODE", code);
      w.Champ("LIBELLE_COURT", libelle);
      w.Champ("LIBELLE_LONG", libelle == "M."     ? "Monsieur"
                              : libelle == "Mme"  ? "Madame"
                              : libelle == "Mlle" ? "Mademoiselle"
                                                  : libelle);
      w.Fermer();
      return false;
    });
  }
  {
    TListe l(w, "TYPES_AHE");
    // The code and short label of the tutoring are the ones AjouterAnomaliesSTSWeb looks up or
    // creates in the base; change them in both places or the two no longer match.
    const char* const ahe[][3] = {{"TUT", "TUTORAT", "Tutorat des élèves"},
                                  {"ECH", "ECHECS", "Club d'échecs"},
                                  {"CDT", "COORD", "Coordination de discipline"}};
    for (const auto& a : ahe) {
      w.Ouvrir("TYPE_AHE");
      w.Attribut("CODE", a[0]);
      w.Champ("LIBELLE_COURT", a[1]);
      w.Champ("LIBELLE_LONG", a[2]);
      w.Fermer();
    }
  }
  {
    TListe l(w, "MEFSTATS4");
    std::set<std::string> vus;
    for (const std::uint32_t m : mefs) {
      const std::string s4 = mef[m].substr(0, 4);
      // Formations that share their first four digits share a level, which is written once, at the
      // first of them.
      if (!vus.insert(s4).second) continue;
      w.Ouvrir("MEFSTAT4");
      w.Attribut("CODE", s4);
      w.Champ("LIBELLE_COURT", "NIVEAU " + s4);
      w.Champ("LIBELLE_LONG", "Indemnité de suivi, niveau " + s4);
      w.Champ("INDEMNITE_PP_AUTORISEE", "1");
      w.Fermer();
    }
  }
  {
    TListe l(w, "TAUX_PONDS");
    for (const char* const taux : {"1.00", "1.10", "1.25", "1.50"}) {
      w.Ouvrir("TAUX_POND");
      w.Champ("TAUX", taux);
      w.Champ("CPGE_BTS", std::string(taux) == "1.50" ? "1" : "0");
      w.Fermer();
    }
  }
  {
    TListe l(w, "MODS_COURS");
    const char* const modes[][3] = {
        {"CG", "COURS GENERAL", "0"}, {"TD", "TRAVAUX DIRIGES", "0"}, {"TP", "TRAVAUX PRATIQUES", "0"},
        {"CE", "CO-ENSEIGNEMENT", "1"}};
    for (const auto& m : modes) {
      w.Ouvrir("MOD_COURS");
      w.Attribut("CODE", m[0]);
      w.Champ("LIBELLE_COURT", m[1]);
      w.Champ("LIBELLE_LONG", m[1]);
      w.Champ("CO_ENS", std::string(m[2]) == "1" ? "true" : "false");
      w.Fermer();
    }
  }
  {
    TListe l(w, "CONTRATS");
    const char* const contrats[][3] = {{"10", "PU", "PUBLIC"}, {"30", "CA", "SOUS CONTRAT D'ASSOCIATION"}};
    for (const auto& c : contrats) {
      w.Ouvrir("CONTRAT");
      w.Attribut("CODE", c[0]);
      w.Champ("CODE_GESTION", c[1]);
      w.Champ("LIBELLE_COURT", c[2]);
      w.Champ("LIBELLE_LONG", c[2]);
      w.Fermer();
    }
  }
  {
    TListe l(w, "MATIERES");
    for (const std::uint32_t m : base.Matieres) {
      const TMatiere& r = WinMatiere::Unite().Vue()[m];
      w.Ouvrir("MATIERE");
      w.Attribut("CODE", codeMatiere[m]);
      w.Champ("CODE_GESTION", r.Code.str());
      // The text is still in Windows-1252 here, one byte a character, so the cut at 25 cannot
      // split an accented letter. The writer converts it to UTF-8 afterwards.
      w.Champ("LIBELLE_COURT", r.Libelle.str().substr(0, 25));
      w.Champ("LIBELLE_LONG", r.Libelle.str());
      w.Champ("LIBELLE_EDITION", r.Libelle.str());
      w.Fermer();
    }
  }
  {
    TListe l(w, "MEFS");
    for (const std::uint32_t m : mefs) {
      const TMEF& r = WinMEF::Unite().Vue()[m];
      w.Ouvrir("MEF");
      w.Attribut("CODE", mef[m]);
      w.Champ("FORMATION", r.Code.str());
      w.Champ("SPECIALITE", r.Code2.str());
      w.Champ("LIBELLE_LONG", r.LibelleLong.str());
      w.Champ("LIBELLE_EDITION", r.Libelle.str());
      w.Champ("MEFSTAT11", mef[m]);
      w.Champ("MEFSTAT4", mef[m].substr(0, 4));
      w.Fermer();
    }
  }
  {
    // A subject once per formation, with its hours (the least when they range).
    TListe l(w, "PROGRAMMES");
    std::set<std::pair<std::uint32_t, std::uint32_t>> vus;
    WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationMatiereMEF::Unite().Tampon();
      // When a formation has several rows for one subject, the first one met gives the hours. The
      // insertion is tested last, so a pair is remembered only if both its codes exist.
      if (!codeMatiere.count(r.Matiere) || !mef.count(r.MEF) || !vus.insert({r.MEF, r.Matiere}).second)
        return false;
      w.Ouvrir("PROGRAMME");
      w.Champ("CODE_MEF", mef[r.MEF]);
      w.Champ("CODE_MATIERE", codeMatiere[r.Matiere]);
      w.Champ("HORAIRE", Heures(r.DureeMinimum));
      w.Fermer();
      return false;
    });
  }
  w.Fermer();

  // ---- The teachers and the structure.
  w.Ouvrir("DONNEES");
  // The update's changes: the first two teachers with a discipline are
  // born on another day; the first also has another grade, the second
  // another discipline of the base.
  std::vector<std::size_t> changes;
  // Holds positions in base.Professeurs, not record numbers, and may end with fewer than two when
  // few teachers have a discipline.
  for (std::size_t i = 0; i < base.Professeurs.size() && changes.size() < 2; ++i)
    if (WinProfesseur::Unite().Vue()[base.Professeurs[i]].Discipline != 0) changes.push_back(i);
  // Tells whether teacher i is the one changed at that rank, and is false outside the update
  // document. The size is tested before the index because the list may be short.
  const auto change = [&](std::size_t i, std::size_t rang) {
    return miseAJour && changes.size() > rang && changes[rang] == i;
  };
  // The first named discipline other than the given one and the default, or null when the base has
  // none; the teacher concerned is then written without a discipline.
  const auto autreDiscipline = [](std::uint32_t discipline) -> const TDiscipline* {
    const TDiscipline* autre = nullptr;
    WinDiscipline::Unite().Parcourir(0, [&] {
      const std::uint32_t d = WinDiscipline::Unite().NumeroCourant();
      if (d == discipline || d == WinDiscipline::NumeroDisciplineParDefaut() ||
          WinDiscipline::Unite().Tampon()->Nom.str().empty())
        return false;
      autre = WinDiscipline::Unite().Vue().Si(d);
      return true;
    });
    return autre;
  };
  // The neighbour's teachers: the school's surnames and first names dealt
  // out again, no pair of them one of the school's teachers nor twice.
  const std::size_t nombre = base.Professeurs.size();
  std::vector<std::pair<std::string, std::string>> voisins;
  if (deuxieme) {
    const auto nomDe = [&](std::size_t i) { return WinProfesseur::Unite().Vue()[base.Professeurs[i % nombre]].Nom.str(); };
    const auto prenomDe = [&](std::size_t i) {
      return WinProfesseur::Unite().Vue()[base.Professeurs[i % nombre]].Prenom.str();
    };
    std::set<std::pair<std::string, std::string>> pris;
    // The school's own pairs are taken from the start, which keeps a neighbour from bearing the
    // full name of one of its teachers.
    for (std::size_t i = 0; i < nombre; ++i) pris.insert({nomDe(i), prenomDe(i)});
    for (std::size_t i = 0; i < nombre; ++i) {
      std::pair<std::string, std::string> v{nomDe(i) + " BIS", prenomDe(i)};
      // The search starts half a list away and moves only the surname. With ten teachers, the
      // first neighbour tries surname 5 with first name 1, then surname 6, and so on round the
      // list. If no surname is free, the teacher's own with " BIS" remains. The pair chosen joins
      // those taken, so a later neighbour cannot get it.
      for (std::size_t d = 0; d < nombre; ++d)
        if (!pris.count({nomDe(i + nombre / 2 + d), prenomDe(i + 1)})) {
          v = {nomDe(i + nombre / 2 + d), prenomDe(i + 1)};
          break;
        }
      pris.insert(v);
      voisins.push_back(v);
    }
  }
  {
    TListe l(w, "INDIVIDUS");
    for (std::size_t i = 0; i < nombre; ++i) {
      const std::uint32_t n = base.Professeurs[i];
      const TProfesseur& p = WinProfesseur::Unite().Vue()[n];
      const std::string nomUsage = deuxieme ? voisins[i].first : p.Nom.str();
      const std::string prenom = deuxieme ? voisins[i].second : p.Prenom.str();
      // A national file gives every teacher a civility: one the base lacks
      // is that of the GEP folder of the same school.
      std::uint32_t civ = codeCivilite.count(p.Civilite) ? p.Civilite : 0;
      // Positions 1, 4, 7 look for "Mme" and the others for "M.". If the base has no such label,
      // civ stays 0, both texts below are empty, and neither the sex nor the civility is written.
      if (civ == 0)
        for (const auto& [numero, code] : codeCivilite)
          if (WinCivilite::Unite().Vue()[numero].Libelle.str() == (i % 3 != 1 ? "M." : "Mme")) civ = numero;
      const std::string civilite = civ ? codeCivilite[civ] : "";
      const std::string libelle = civ ? WinCivilite::Unite().Vue()[civ].Libelle.str() : "";
      w.Ouvrir("INDIVIDU");
      w.Attribut("ID", numind[n]);
      w.Attribut("TYPE", "epp");
      w.Champ("SEXE", libelle.empty() ? "" : libelle == "M." ? "1" : "2");
      w.Champ("CIVILITE", civilite);
      w.Champ("NOM_USAGE", nomUsage);
      // Positions 2, 9, 16 and so on get a family name that differs from the name in use, so a
      // document of three teachers or more holds both cases.
      w.Champ("NOM_PATRONYMIQUE", i % 7 == 2 ? nomUsage + "-MARTIN" : nomUsage);
      w.Champ("PRENOM", prenom);
      // A missing birth date is made from the position, so it is the same in each document. The
      // day stops at 28, which every month has.
      const TDateTime naissance =
          p.DateNaissance > 0 ? p.DateNaissance
                              : EncodeDate(1965 + static_cast<int>(i % 30), 1 + static_cast<int>(i % 12),
                                           1 + static_cast<int>(i % 28));
      // The shifts are in days: 1000 for the neighbour's teachers, 400 for the two changed by the
      // update. The two cases never meet, as a document has one kind of content.
      w.Champ("DATE_NAISSANCE", Date(naissance + (deuxieme ? 1000 : change(i, 0) || change(i, 1) ? 400 : 0)));
      // The inequality of two booleans flips the grade: position 0 normally has "0020" and gets
      // "0010" when changed, while position 3 goes from "0010" to "0020".
      w.Champ("GRADE", (i % 5 == 0) != change(i, 0) ? "0020" : "0010");
      w.Champ("FONCTION", "ENS");
      {
        TListe pp(w, "PROFS_PRINC");
        // A teacher appears once for each class where they are the first or the second principal.
        // The list element is written even when no class matches.
        for (const std::uint32_t c : classes)
          if (WinClasse::Unite().Vue()[c].ProfPrincipal == n || WinClasse::Unite().Vue()[c].ProfPrincipal2 == n) {
            w.Ouvrir("PROF_PRINC");
            w.Champ("CODE_STRUCTURE", nomClasse(c));
            w.Champ("DATE_DEBUT", Date(infos.DateDebutAnnee > 0 ? infos.DateDebutAnnee : EncodeDate(2024, 9, 2)));
            w.Fermer();
          }
      }
      {
        TListe d(w, "DISCIPLINES");
        const TDiscipline* dis = p.Discipline ? WinDiscipline::Unite().Vue().Si(p.Discipline) : nullptr;
        // Only the second changed teacher gets here with a true test; the first keeps the
        // discipline and differs by birth date and grade.
        if (dis && change(i, 1)) dis = autreDiscipline(p.Discipline);
        if (dis) {
          w.Ouvrir("DISCIPLINE");
          w.Attribut("CODE", dis->Nom.str());
          w.Champ("LIBELLE_COURT", dis->Libelle.str().empty() ? dis->Nom.str() : dis->Libelle.str());
          // The service is in minutes; without one, 18 * 60 is written as "18.00".
          w.Champ("NB_HEURES", Heures(p.QuotiteService > 0 ? p.QuotiteService : 18 * 60));
          w.Fermer();
        }
      }
      w.Fermer();
    }
  }
  // Writes into whichever element is open, so it must be called between the opening and the
  // closing of the division or group it concerns.
  const auto ecrireServices = [&](char genre, std::uint32_t numero) {
    TListe l(w, "SERVICES");
    // An empty subject sorts before the codes, so the search lands on the record's first service.
    // The loop ends at the first key of another kind or number; a record without services gives an
    // empty list.
    for (auto s = services.lower_bound({genre, numero, std::string()});
         s != services.end() && std::get<0>(s->first) == genre && std::get<1>(s->first) == numero; ++s) {
      w.Ouvrir("SERVICE");
      w.Attribut("CODE_MATIERE", std::get<2>(s->first));
      w.Attribut("CODE_MOD_COURS", "CG");
      w.Champ("HEURES_STRUCTURE", Heures(s->second.Structure));
      w.Champ("CO_ENS", s->second.CoEnseignement ? "true" : "false");
      {
        TListe e(w, "ENSEIGNANTS");
        for (const auto& [id, minutes] : s->second.Enseignants) {
          w.Ouvrir("ENSEIGNANT");
          w.Attribut("TYPE", "epp");
          w.Attribut("ID", id);
          w.Champ("HEURES_AGENT", Heures(minutes));
          w.Fermer();
        }
      }
      w.Fermer();
    }
  };
  w.Ouvrir("STRUCTURE");
  {
    std::multimap<std::uint32_t, std::uint32_t> mefsDeLaClasse;
    // A class may belong to several formations, hence the multimap. Links to a formation without a
    // code are dropped, since the division would refer to a formation the nomenclature does not
    // list.
    WinRelationClasseMEF::Unite().Parcourir(0, [&] {
      const auto& r = *WinRelationClasseMEF::Unite().Tampon();
      if (mef.count(r.MEF)) mefsDeLaClasse.insert({r.Classe, r.MEF});
      return false;
    });
    TListe l(w, "DIVISIONS");
    for (const std::uint32_t c : classes) {
      const TClasse& k = WinClasse::Unite().Vue()[c];
      w.Ouvrir("DIVISION");
      w.Attribut("CODE", nomClasse(c));
      w.Champ("LIBELLE_LONG", k.Infos.str().empty() ? "Classe de " + nomClasse(c) : k.Infos.str());
      w.Champ("EFFECTIF_PREVU", effectif(kClasse, c, k.Effectif));
      {
        TListe m(w, "MEFS_APPARTENANCE");
        const auto [debut, fin] = mefsDeLaClasse.equal_range(c);
        for (auto r = debut; r != fin; ++r) {
          w.Ouvrir("MEF_APPARTENANCE");
          w.Attribut("CODE", mef[r->second]);
          // Each formation carries the head count of the whole class: the students are not divided
          // among formations.
          w.Champ("EFFECTIF_PREVU", effectif(kClasse, c, k.Effectif));
          w.Fermer();
        }
      }
      ecrireServices('D', c);
      w.Fermer();
    }
  }
  {
    TListe l(w, "GROUPES");
    for (const std::uint32_t g : groupes) {
      const TGroupe& r = WinGroupe::Unite().Vue()[g];
      // Students present in several components count once: components of 20 and 15 with 5 in
      // common make 30. The total serves only when the group's record has no positive head count.
      std::set<std::uint32_t> membres;
      for (const auto& [genre, numero] : composantes[g]) {
        const auto& e = eleves[{genre, numero}];
        membres.insert(e.begin(), e.end());
      }
      w.Ouvrir("GROUPE");
      w.Attribut("CODE", nomGroupe(g));
      w.Champ("LIBELLE_LONG", "Groupe " + nomGroupe(g));
      w.Champ("EFFECTIF_PREVU", std::to_string(r.Effectif > 0 ? static_cast<std::size_t>(r.Effectif) : membres.size()));
      {
        // Each class the group draws on once, with its part's head count.
        TListe d(w, "DIVISIONS_APPARTENANCE");
        std::set<std::uint32_t> vues;
        for (const auto& [genre, numero] : composantes[g]) {
          const std::uint32_t c = classeDe(genre, numero);
          // Membership is tested before the insertion, so a component outside the classes written
          // marks nothing as seen. With two parts of 12 and 14 from one class, only the first is
          // written, with 12.
          if (!estClasse.count(c) || !vues.insert(c).second) continue;
          const std::int32_t donne = genre == kPartie ? WinPartieDeClasse::Unite().Vue()[numero].Effectif
                                                      : WinClasse::Unite().Vue()[c].Effectif;
          w.Ouvrir("DIVISION_APPARTENANCE");
          w.Attribut("CODE", nomClasse(c));
          w.Champ("EFFECTIF_PREVU", effectif(genre, numero, donne));
          w.Fermer();
        }
      }
      ecrireServices('G', g);
      w.Fermer();
    }
  }
  // These three close STRUCTURE, DONNEES and STS_ZEM, in that order; the writer closes the
  // innermost element each time and is not told which.
  w.Fermer();
  w.Fermer();
  w.Fermer();
  // Ends the document and frees the writer, which also closes the file, before saying whether
  // everything was accepted.
  if (!w.Terminer()) {
    if (erreur) *erreur = w.Erreur();
    return false;
  }
  return true;
}

// The records go through the units' current record, so each creation is followed at once by
// reading its number. A refusal stops the work there: what was added before it stays in the base,
// and anomalies is left as it was, being filled only at the very end.
bool AjouterAnomaliesSTSWeb(const TBaseGeneree& base, TAnomaliesSTSWeb* anomalies, std::string* erreur) {
  namespace C = WinCours;
  namespace L = WinRelationCoursRessource;
  TAnomaliesSTSWeb a;
  // Its false is what the function returns, so one statement both records the reason and leaves.
  const auto refus = [erreur](const char* quoi) {
    if (erreur) *erreur = quoi;
    return false;
  };
  // These minimums follow the highest positions used below: class 6, teacher 4, room 1 and subject
  // 1. Raise them if a record further along is used.
  if (base.Classes.size() < 7 || base.Professeurs.size() < 5 || base.Salles.size() < 2 ||
      base.Matieres.size() < 2)
    return refus("the base is too small for the anomalies");
  // A course of the subject, of two places for its resources over its
  // weeks, extracted and not placed; its number (0 when refused).
  const auto cours = [](std::uint32_t matiere,
                        const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
    if (!C::CreerCours(C::Enseignement, matiere, WinPonderation::NumeroPonderationParDefaut()) ||
        !CompleterNouveauCours(2))
      return std::uint32_t{0};
    const std::uint32_t n = C::Unite().NumeroCourant();
    const TypeDomaineHebdomadaire semaines = C::Unite().Tampon()->DomainePotentiel;
    // This changes only the unit's buffer; Xi::Modifier then saves it to the course's record, so
    // it must come after and before the links.
    C::Unite().Tampon()->EstExtrait = true;
    if (!Xi::Modifier(C::Unite().Handle())) return std::uint32_t{0};
    for (const auto& [genre, ressource] : ressources)
      if (!L::CreerRelation(n, ressource, genre, semaines)) return std::uint32_t{0};
    return n;
  };
  a.CoursDeuxSalles = cours(base.Matieres[0], {{L::Classe, base.Classes[0]},
                                               {L::Professeur, base.Professeurs[0]},
                                               {L::Professeur, base.Professeurs[1]},
                                               {L::Salle, base.Salles[0]},
                                               {L::Salle, base.Salles[1]}});
  if (a.CoursDeuxSalles == 0) return refus("the course of two teachers and two rooms");
  // Not among the generated subjects, which alone have a national code.
  if (!WinMatiere::CreerMatiere("DP3", "Découverte professionnelle"))
    return refus("the subject without national subject");
  a.MatiereSansNationale = WinMatiere::Unite().NumeroCourant();
  a.CoursDeLaMatiere = cours(a.MatiereSansNationale,
                             {{L::Classe, base.Classes[1]}, {L::Professeur, base.Professeurs[2]}});
  if (a.CoursDeLaMatiere == 0) return refus("the course of the subject without national subject");
  // The file's tutoring, which the match with the file marks as national.
  if (WinAHE::AllerAuAHEDeCodeLibelle("TUT", "TUTORAT")) {
    a.AHE = WinAHE::Unite().NumeroCourant();
  } else {
    // Reached only when the lookup finds no such record. The new one takes the same code and label
    // as the lookup, so a later call finds it and creates no second one.
    TAHE* ahe = WinAHE::Unite().Tampon();
    WinAHE::Unite().Initialiser(ahe);
    ahe->Code = "TUT";
    ahe->Libelle = "TUTORAT";
    ahe->LibelleLong = "Tutorat des élèves";
    ahe->Genre = WinAHE::GenreEtablissement;
    if (!WinAHE::Unite().InsererCourant()) return refus("the AHE");
    a.AHE = WinAHE::Unite().NumeroCourant();
  }
  a.ProfesseurAHENegatif = base.Professeurs[3];
  if (!WinRelationProfAHE::CreerRelationProfAHE(a.ProfesseurAHENegatif, a.AHE, -60))
    return refus("the negative AHE link");
  if (!WinGroupe::CreerGroupe("Grp d'anglais")) return refus("the group");
  a.Groupe = WinGroupe::Unite().NumeroCourant();
  // Acts on the current group, so it must follow the creation directly. Being positive, 120 is
  // what the document gives as the group's head count, whatever its classes hold.
  if (!WinGroupe::ModifierEffectifGroupeCourant(120)) return refus("the group's head count");
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources = {
      {L::Groupe, a.Groupe}, {L::Professeur, base.Professeurs[4]}};
  // Classes 2 to 5 become components of the group and are also linked to its course. When services
  // are gathered, this course therefore counts once for the group and once for each of those
  // classes that is written as a division.
  for (std::size_t i = 2; i < 6; ++i) {
    if (!WinRelationGroupeComposante::CreerRelationGroupeComposante(a.Groupe, base.Classes[i], L::Classe))
      return refus("the group's classes");
    ressources.push_back({L::Classe, base.Classes[i]});
  }
  a.CoursDuGroupe = cours(base.Matieres[1], ressources);
  if (a.CoursDuGroupe == 0) return refus("the group's course");
  // A setter refuses a value the class holds already.
  a.ClasseDeuxPrincipaux = base.Classes[6];
  if (!WinClasse::Unite().AllerA(a.ClasseDeuxPrincipaux)) return refus("the class");
  const TClasse k = *WinClasse::Unite().Tampon();
  // A real first principal is kept; none, or the default teacher, is replaced by teacher 0.
  const std::uint32_t premier = k.ProfPrincipal != 0 && k.ProfPrincipal != WinProfesseur::NumeroProfesseurParDefaut()
                                    ? k.ProfPrincipal
                                    : base.Professeurs[0];
  // Chosen to differ from the first: teacher 1, unless that is already the first principal, in
  // which case teacher 2.
  const std::uint32_t second = premier == base.Professeurs[1] ? base.Professeurs[2] : base.Professeurs[1];
  // Compares with the copy taken before either change. If the class already has teacher 1 as first
  // principal and nobody as second, the first setter is skipped and the second is called with
  // teacher 2.
  if ((k.ProfPrincipal != premier && !WinClasse::ModifierProfPrincipalClasseCourante(premier)) ||
      (k.ProfPrincipal2 != second && !WinClasse::ModifierProfPrincipal2ClasseCourante(second)))
    return refus("the class's principal teachers");
  if (anomalies) *anomalies = a;
  return true;
}

}  // namespace zem::generateur
