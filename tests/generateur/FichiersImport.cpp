/*
 * Turns the current base into eight tab-separated text files, one per kind of record. Each
 * producer walks the units of the current base and returns rows of text cells, and
 * EcrireFichiersImport pairs file names with producers by position and writes the rows out.
 * Records refer to each other by text rather than by record number: a class's principal teacher or
 * a course's part is spelled by the same helper everywhere, so a change to NomProfesseur or
 * NomPartie changes several files at once. Cell positions count from 1 and rows may differ in
 * length. The base to export has to be the current one before the call.
 */
#include "FichiersImport.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::generateur {

// Named: the generator's units build as one, beside others' helpers of
// the same names.
namespace fichiers_import {

using TLigne = std::vector<std::string>;

// The records of a table in record order, the default resource of a kind
// of resource left out (the import makes its own).
template <class Unite>
std::vector<std::uint32_t> Numeros(Unite& unite, TGenreRessource genre = TGenreRessource::Aucun) {
  // The numbers are gathered first, so callers read the records through Vue() once the walk is
  // over. With no kind given, the default-resource test is skipped and the number of each record
  // walked is returned. A callback returning false lets the walk go on.
  std::vector<std::uint32_t> n;
  unite.Parcourir(0, [&] {
    if (genre == TGenreRessource::Aucun || !WinRessource::EstRessourceParDefaut(genre, true))
      n.push_back(unite.NumeroCourant());
    return false;
  });
  return n;
}

// Cells past the last given one stay empty: a row is as long as the kind's
// last field written.
void Donner(TLigne& ligne, std::size_t index, std::string valeur) {
  // The index counts from 1 and must not be 0. On a row of three cells, index 8 grows the row to
  // eight, leaves cells 4 to 7 empty and fills the last; an index already within the row
  // overwrites that cell.
  if (ligne.size() < index) ligne.resize(index);
  ligne[index - 1] = std::move(valeur);
}

// Zero gives an empty cell, so a count that was not filled in is never written as "0".
std::string Entier(std::int64_t valeur) { return valeur ? std::to_string(valeur) : std::string(); }
std::string OuiNon(bool valeur) { return valeur ? "O" : "N"; }

// Number 0 or a number with no record gives an empty text, which callers take as no teacher.
// Without a first name the trailing space is left out too.
std::string NomProfesseur(std::uint32_t p) {
  const TProfesseur* r = p ? WinProfesseur::Unite().Vue().Si(p) : nullptr;
  if (!r) return {};
  return r->Prenom.str().empty() ? r->Nom.str() : r->Nom.str() + " " + r->Prenom.str();
}

std::string Civilite(std::uint32_t c) {
  const TCivilite* r = c ? WinCivilite::Unite().Vue().Si(c) : nullptr;
  return r ? r->Libelle.str() : std::string();
}

// A part by its class and partition, as the import finds or makes it.
std::string NomPartie(std::uint32_t partie) {
  // The part is read without a check, so the number must be that of an existing part. Part "G1" of
  // partition "LV1" in class "6A" gives "<6A> <LV1> G1"; a part with no partition keeps the empty
  // brackets, "<6A> <> G1".
  const TPartieDeClasse& p = WinPartieDeClasse::Unite().Vue()[partie];
  const std::string partition = p.Partition ? WinPartition::Unite().Vue()[p.Partition].Nom.str() : "";
  return "<" + WinClasse::Unite().Vue()[p.Classe].Nom.str() + "> <" + partition + "> " + p.Nom.str();
}

// Rows of detail are numbered under their parent, with two digits at least: (3) gives "3", (3, 2)
// gives "3.02" and (3, 12) gives "3.12". As 0 stands for the parent row itself, details count from
// 1.
std::string Numero(std::size_t n, std::size_t m = 0) {
  std::string t = std::to_string(n);
  if (m) t += (m < 10 ? ".0" : ".") + std::to_string(m);
  return t;
}

// The separator depends on the text gathered so far, so "A" and "B" give "A+B" and an empty list
// gives an empty cell.
std::string Joindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) t += (t.empty() ? "" : "+") + n;
  return t;
}

std::vector<TLigne> Matieres() {
  std::vector<TLigne> lignes;
  for (const std::uint32_t n : Numeros(WinMatiere::Unite())) {
    const TMatiere& m = WinMatiere::Unite().Vue()[n];
    // The base's subject of no name is every base's own.
    if (!m.Libelle.str().empty()) lignes.push_back({m.Code.str(), m.Libelle.str()});
  }
  return lignes;
}

std::vector<TLigne> Professeurs() {
  std::vector<TLigne> lignes;
  for (const std::uint32_t n : Numeros(WinProfesseur::Unite(), TGenreRessource::Professeur)) {
    const TProfesseur& p = WinProfesseur::Unite().Vue()[n];
    TLigne l = {Civilite(p.Civilite), p.Nom.str(), p.Prenom.str()};
    Donner(l, 8, p.Abrev.str());
    Donner(l, 9, p.EMail.str());
    lignes.push_back(std::move(l));
  }
  return lignes;
}

std::vector<TLigne> Groupes() {
  // Links are sorted by group in one walk beforehand, so that each group's components can follow
  // its own row whatever the order of the links.
  std::map<std::uint32_t, std::vector<std::string>> composantes;
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const TRelationGroupeComposante& r = *WinRelationGroupeComposante::Unite().Tampon();
    // The component's number belongs to the table of parts or to that of classes according to the
    // link's kind; read in the wrong table it would name another record.
    composantes[r.Groupe].push_back(r.GenreComposante == WinRelationGroupeComposante::GenrePartie
                                        ? NomPartie(r.Composante)
                                        : WinClasse::Unite().Vue()[r.Composante].Nom.str());
    return false;
  });
  std::vector<TLigne> lignes;
  std::size_t numero = 0;
  for (const std::uint32_t n : Numeros(WinGroupe::Unite(), TGenreRessource::Groupe)) {
    const TGroupe& g = WinGroupe::Unite().Vue()[n];
    lignes.push_back({Numero(++numero), g.Nom.str(), Entier(g.Effectif)});
    std::size_t m = 0;
    // A group with no component gets an empty list here and so only its own row. The second group
    // with two components gives rows 2, 2.01 and 2.02.
    for (const std::string& c : composantes[n]) lignes.push_back({Numero(numero, ++m), c});
  }
  return lignes;
}

std::vector<TLigne> Classes() {
  std::map<std::uint32_t, std::vector<std::uint32_t>> parties;
  for (const std::uint32_t p : Numeros(WinPartieDeClasse::Unite())) {
    const TPartieDeClasse& r = WinPartieDeClasse::Unite().Vue()[p];
    // The default part of a class is made with it.
    if (r.Partition) parties[r.Classe].push_back(p);
  }
  std::vector<TLigne> lignes;
  std::size_t numero = 0;
  for (const std::uint32_t n : Numeros(WinClasse::Unite(), TGenreRessource::Classe)) {
    const TClasse& c = WinClasse::Unite().Vue()[n];
    TLigne l = {Numero(++numero), c.Nom.str(), Entier(c.Effectif)};
    // Cells 4 and 5 stay empty; a class without a principal teacher still gets a sixth cell,
    // empty.
    Donner(l, 6, NomProfesseur(c.ProfPrincipal));
    lignes.push_back(std::move(l));
    std::size_t m = 0;
    for (const std::uint32_t p : parties[n]) {
      TLigne partie = {Numero(numero, ++m), NomPartie(p)};
      Donner(partie, 3, Entier(WinPartieDeClasse::Unite().Vue()[p].Effectif));
      lignes.push_back(std::move(partie));
    }
  }
  return lignes;
}

std::vector<TLigne> Salles() {
  std::vector<TLigne> lignes;
  for (const std::uint32_t n : Numeros(WinSalle::Unite(), TGenreRessource::Salle)) {
    const TSalle& s = WinSalle::Unite().Vue()[n];
    lignes.push_back({s.Nom.str(), Entier(s.Capacite), Entier(s.NombreDOccurences), s.Infos.str()});
  }
  return lignes;
}

std::vector<TLigne> Cours() {
  // Each course's resources by kind, in the order of its links.
  std::map<std::uint32_t, std::array<std::vector<std::string>, NombreGenresRessource>> ressources;
  WinRelationCoursRessource::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& r = *WinRelationCoursRessource::Unite().Tampon();
    std::string nom;
    // The kind is held in the low seven bits, so the top bit is masked off before comparing: 0x83
    // is read as kind 3.
    switch (static_cast<TGenreRessource>(r.GenreRessource & 0x7F)) {
      case TGenreRessource::Professeur: nom = NomProfesseur(r.Ressource); break;
      case TGenreRessource::Groupe: nom = WinGroupe::Unite().Vue()[r.Ressource].Nom.str(); break;
      case TGenreRessource::Classe: nom = WinClasse::Unite().Vue()[r.Ressource].Nom.str(); break;
      case TGenreRessource::PartieDeClasse: nom = NomPartie(r.Ressource); break;
      case TGenreRessource::Salle: nom = WinSalle::Unite().Vue()[r.Ressource].Nom.str(); break;
      // Links to other kinds of resource are dropped here, before they reach the array.
      default: return false;
    }
    // Classes, groups and parts share one cell.
    const std::uint8_t genre = r.GenreRessource & 0x7F;
    // Kinds 1 and 3 are moved to index 2, which keeps the three kinds together in link order. Only
    // indexes 0, 2 and 4 are read when the rows are built, so a name stored elsewhere would be
    // lost.
    const std::size_t cellule = genre == 1 || genre == 3 ? 2 : genre;
    if (!nom.empty()) ressources[r.Cours][cellule].push_back(nom);
    return false;
  });
  std::vector<TLigne> lignes;
  std::size_t numero = 0;
  const std::int32_t parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  const std::vector<THorairePlace>& horaires =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    // Courses left out are dropped before the counter moves, so the numbers in the file follow on
    // without gaps.
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils || !c.Matiere) return false;
    const TMatiere& m = WinMatiere::Unite().Vue()[c.Matiere];
    auto& r = ressources[WinCours::Unite().NumeroCourant()];
    TLigne l = {Numero(++numero), WinDuree::DureeEnTexte(static_cast<std::uint32_t>(c.Duree) * 2, false),
                c.Periode < WinFrequence::LibellesSemaine.size() ? WinFrequence::LibellesSemaine[c.Periode] : "",
                Joindre(r[0]), m.Code.str(), m.Libelle.str(), Joindre(r[2]), Joindre(r[4])};
    // A placed course by its day and the time its place starts, which the
    // import places it at again; the import places no fortnight course.
    if (WinCours::EstPlace(c.Etat) && c.Parente == WinCours::CoursSimple && c.Periode == WinFrequence::SemaineAB &&
        c.Place >= 0 && parJour > 0 &&
        static_cast<std::size_t>(c.Place % parJour) < horaires.size()) {
      // With 10 places a day, place 23 is slot 3 of its day, and its time is horaires[3]. The
      // condition checks parJour before dividing by it, and refuses negative places, whose
      // remainder would become a huge index once cast. Courses failing it keep a row of eight
      // cells.
      std::string jour;
      WinJoursOuvres::NomDuJourDeLaPlace(c.Place, 0, jour);
      Donner(l, 15, jour);
      Donner(l, 16, horaires[static_cast<std::size_t>(c.Place % parJour)].Heure.str());
    }
    lignes.push_back(std::move(l));
    return false;
  });
  return lignes;
}

std::vector<TLigne> Eleves() {
  std::vector<TLigne> lignes;
  for (const std::uint32_t n : Numeros(WinEleve::Unite())) {
    const TEleve& e = WinEleve::Unite().Vue()[n];
    TLigne l = {e.Nom.str(), e.Prenom.str(), e.Date > 0 ? FormatDateTime("dd/mm/yyyy", e.Date) : "",
                WinRelationRessourceEleve::NomClasseDeLEleve(n), e.Sexe ? "F" : "M"};
    Donner(l, 8, e.NumeroNational.str());
    Donner(l, 9, e.Email.str());
    // Both codes are joined in one cell here, whereas Mefs writes them in two.
    if (const TMEF* m = e.MEF ? WinMEF::Unite().Vue().Si(e.MEF) : nullptr) Donner(l, 10, m->Code.str() + m->Code2.str());
    Donner(l, 11, OuiNon(e.Redoublant));
    if (WinResponsablesEleve::AllerAuxResponsablesDeLEleve(n)) {
      // Copied out of the unit's buffer, which the call above has set on this pupil's record, so
      // the reads that follow do not depend on it.
      const TResponsablesEleve paire = *WinResponsablesEleve::Unite().Tampon();
      const std::pair<std::uint32_t, bool> responsables[2] = {{paire.Responsable1, paire.Responsable1Convoque},
                                                              {paire.Responsable2, paire.Responsable2Convoque}};
      for (std::size_t rang = 0; rang < 2; ++rang) {
        const TResponsable* p =
            responsables[rang].first ? WinResponsable::Unite().Vue().Si(responsables[rang].first) : nullptr;
        // A missing guardian leaves his cells empty and the other does not move: with only a
        // second one, cells 25 to 37 are blank and 38 to 50 filled. With neither, the row ends at
        // cell 11.
        if (!p || p->Nom.str().empty()) continue;
        // The thirteen fields of a guardian, the first at 25, the second at 38.
        const std::size_t b = 25 + 13 * rang;
        const std::string ville = p->Ville ? WinVille::Unite().Vue()[p->Ville].Libelle.str() : "";
        const std::string champs[13] = {Civilite(p->Civilite), p->Nom.str(), p->Prenoms.str(), p->Adresse1.str(),
                                        p->Adresse2.str(), p->CodePostal.str(), ville, p->EMail.str(),
                                        p->Telephone.str(), p->TelephonePortable.str(), p->AutreTelephone.str(),
                                        OuiNon(responsables[rang].second), OuiNon(p->AvecSMS)};
        for (std::size_t k = 0; k < 13; ++k) Donner(l, b + k, champs[k]);
      }
    }
    lignes.push_back(std::move(l));
  }
  return lignes;
}

std::vector<TLigne> Mefs() {
  // The links are kept by value, since the walk reads each of them through the same buffer.
  std::map<std::uint32_t, std::vector<TRelationMatiereMEF>> matieres;
  WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
    const TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
    if (r.MEF && r.Matiere) matieres[r.MEF].push_back(r);
    return false;
  });
  std::vector<TLigne> lignes;
  for (const std::uint32_t n : Numeros(WinMEF::Unite())) {
    const TMEF& m = WinMEF::Unite().Vue()[n];
    const TLigne formation = {m.Code.str(), m.Code2.str(), m.Libelle.str(), m.LibelleLong.str(), "",
                              Entier(m.EffectifMEF), Entier(m.EffectifParClasse)};
    // A formation without subjects still gets one row, of seven cells; one with three subjects
    // gets three rows and none of its own.
    if (matieres[n].empty()) lignes.push_back(formation);
    // A row per subject, each naming its formation again.
    for (const TRelationMatiereMEF& r : matieres[n]) {
      TLigne l = formation;
      const TMatiere& s = WinMatiere::Unite().Vue()[r.Matiere];
      Donner(l, 8, s.Code.str());
      Donner(l, 9, s.Libelle.str());
      Donner(l, 12, Entier(r.Effectif));
      Donner(l, 13, Entier(r.EffectifParGroupe));
      lignes.push_back(std::move(l));
    }
  }
  return lignes;
}

}  // namespace fichiers_import

// The order matters: EcrireFichiersImport picks the producer of each file by its position in this
// list.
std::vector<std::string> FichiersImport() {
  return {"EXP_MAT.TXT", "EXP_PROF.TXT", "EXP_GRP.TXT",  "EXP_DIP.TXT",
          "EXP_SAL.TXT", "EXP_CRS.TXT",  "EXP_ELEV.TXT", "EXP_MEF.TXT"};
}

bool EcrireFichiersImport(const std::string& dossier, std::string* erreur) {
  namespace fs = std::filesystem;
  std::error_code e;
  // The error code only serves the message. What decides is whether the directory exists
  // afterwards, so one that was already there is accepted.
  fs::create_directories(dossier, e);
  if (!fs::is_directory(dossier)) {
    if (erreur) *erreur = dossier + ": " + e.message();
    return false;
  }
  using TProducteur = std::vector<fichiers_import::TLigne> (*)();
  namespace f = fichiers_import;
  // In the order of FichiersImport and with as many entries; a name added there alone would read
  // past the end of this table.
  static constexpr TProducteur Producteurs[] = {&f::Matieres, &f::Professeurs, &f::Groupes, &f::Classes,
                                                &f::Salles,   &f::Cours,       &f::Eleves,  &f::Mefs};
  const std::vector<std::string> noms = FichiersImport();
  for (std::size_t genre = 0; genre < noms.size(); ++genre) {
    const fs::path chemin = fs::path(dossier) / noms[genre];
    // Binary mode keeps the "\r\n" below as written; in text mode Windows would turn its "\n" into
    // a second "\r\n". A file already there is replaced.
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    for (const fichiers_import::TLigne& ligne : Producteurs[genre]()) {
      for (std::size_t c = 0; c < ligne.size(); ++c) flux << (c ? "\t" : "") << ligne[c];
      flux << "\r\n";
    }
    // Flushing brings out errors still held in the buffer, and a file that could not be opened
    // fails here as well. Files written before the failing one stay in the folder.
    if (!flux.flush()) {
      if (erreur) *erreur = chemin.string() + ": not written";
      return false;
    }
  }
  return true;
}

}  // namespace zem::generateur
