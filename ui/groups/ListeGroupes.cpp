/*
 * Builds, sorts and prunes the rows of the groups list, where classes and parts stand beneath
 * their group, and computes the cell of a row for a given column. Construire settles the options,
 * adds group rows and then component rows, and hands over to Trier, which computes the keys and
 * calls Ordonner. A component is accepted only if its group already has a row, and it borrows that
 * group's sort keys, which keeps it beneath the group. identifiants_ mirrors lignes_ to refuse
 * duplicates, so code that adds or removes a row must update both.
 */
#include "ui/groups/ListeGroupes.h"

#include <algorithm>
#include <limits>
#include <set>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::ListeGroupes {

namespace {

// Genre of a class in the group-component relation. It is not the Genre of a TLigne, where a class
// is 1 and a part is 2.
constexpr std::uint8_t GenreClasse = 2;

// The classes a group reaches by its components; false when it has none.
bool ClassesDuGroupe(std::uint32_t groupe, std::set<std::uint32_t>& classes) {
  bool composante = false;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [&](std::uint8_t genre, std::uint32_t n) {
        composante = true;
        // A part counts through its class, and the set merges several parts of one class into a
        // single entry.
        classes.insert(genre == GenreClasse
                           ? n
                           : WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Classe));
        return false;
      });
  return composante;
}

using GR = TGenreRessource;
using WinAffClasse::RegleTexte;

// A value right-aligned.
TValeurColonne ADroite(std::string texte, std::int32_t cle, bool grise) {
  TValeurColonne v;
  v.Texte = std::move(texte);
  v.Valeur = cle;
  v.Alignement = 2;
  v.LectureSeule = grise;
  return v;
}

// A count: its text, its key (last when 0).
TValeurColonne Compte(std::string texte, std::uint32_t n, bool grise) {
  // The count is capped before the cast so that a huge one cannot turn negative. 25 keeps the key
  // 25, while 0 takes MaxInt and goes to the end of an ascending sort.
  return ADroite(std::move(texte),
                 n != 0 ? static_cast<std::int32_t>(std::min<std::uint32_t>(n, MaxInt)) : MaxInt,
                 grise);
}

std::string LibelleCalendrier(std::uint32_t calendrier) {
  // Number 0 means no calendar; that case and an unknown number both give an empty text.
  const TCalendrier* k = calendrier != 0 ? WinCalendrier::Unite().Vue().Si(calendrier) : nullptr;
  return k ? k->Libelle.str() : std::string();
}

// A computed head count, read on the current record of its table.
template <class TUnite>
TValeurColonne EffectifCalcule(TUnite& unite, std::uint32_t numero, GR genre) {
  std::string texte;
  std::uint32_t n = 0;
  // The two WinEffectif functions take no number: they read the current record, so they must run
  // inside AppliquerA. If the callback does not run, the text stays empty and the count 0.
  unite.AppliquerA(numero, [&] {
    texte = WinEffectif::TexteEffectifCalculeRessourceCourante(genre);
    n = WinEffectif::EffectifCalculeRessourceCourante(genre);
    return true;
  });
  return Compte(std::move(texte), n, true);
}

}  // namespace

std::string TexteContratIncorrect() { return Traduction::Traduire("WinAffGroupeContratIncorrect"); }

// False as well when the service is not installed.
bool ContratsGeres() {
  return WinGroupe::Services.ContratsSuivis && WinGroupe::Services.ContratsSuivis();
}

// Gives the cell of a group row. Cles also takes its Texte and Valeur as sort keys, for component
// rows too, so a change to either here changes the order of the list. An unknown group or column
// gives an empty read-only cell.
TValeurColonne ValeurColonneGroupe(std::uint8_t colonne, std::uint32_t groupe) {
  TValeurColonne v;
  v.LectureSeule = true;
  const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
  if (!g) return v;
  switch (colonne) {
    case ColNom:
      v.Texte = g->Nom.str();
      v.LectureSeule = CorrespondanceGEPAffichee;
      break;
    case ColEff:
    case ColEffSaisi:
      // A negative head count is raised to 0 before it becomes unsigned, so it sorts last with the
      // zeros. Manquant is set for exactly 0 only.
      v = Compte(WinPartieDeClasse::TexteEffectif(g->Effectif),
                 static_cast<std::uint32_t>(std::max(g->Effectif, 0)), false);
      v.Manquant = g->Effectif == 0;
      break;
    case ColEffCalcule:
      v = EffectifCalcule(WinGroupe::Unite(), groupe, GR::Groupe);
      break;
    case ColNiv:
      v.Texte = WinAffClasse::LibelleNiveau(g->Niveau);
      // Negated so that larger leading numbers come first: 6 gives -7 and 3 gives -4. An empty
      // label has key 0 and follows both.
      v.Valeur = v.Texte.empty() ? 0 : -1 - WinAffClasse::EntierEnTete(v.Texte);
      v.Manquant = v.Texte.empty();
      v.LectureSeule = false;
      break;
    case ColOcc:
      v = ADroite(WinTauxOccupation::TexteOccupation(GR::Groupe, groupe),
                  WinTauxOccupation::OccupationRessource(GR::Groupe, groupe), true);
      break;
    case ColCalendrier:
      v = RegleTexte(LibelleCalendrier(WinRelationGroupeComposante::CalendrierDeRessource(1, groupe)));
      // Set again because the assignment above replaced the whole cell, flag included.
      v.LectureSeule = true;
      break;
    case ColNomGroupeGEP: {
      const TGroupeGEP* gep = g->GroupeGEP != 0 ? WinGroupeGEP::Unite().Vue().Si(g->GroupeGEP) : nullptr;
      v = RegleTexte(gep ? gep->Nom.str() : std::string());
      break;
    }
    case ColContrat: {
      // A group of classes without a contract of its own has one that cannot stand.
      const bool defaut = g->Contrat == 0 || g->Contrat == WinContrat::Unite().NumeroParDefaut();
      // A contract number of 0 counts as the default contract. With at least one component such a
      // group shows the incorrect-contract text; without components it shows the label of its
      // contract.
      v = RegleTexte(defaut && WinRelationGroupeComposante::NombreDeComposantesDuGroupe(groupe) > 0
                         ? TexteContratIncorrect()
                         : WinContrat::LibelleContrat(g->Contrat));
      v.LectureSeule = !ContratsGeres();
      break;
    }
    default:
      break;
  }
  return v;
}

// Gives the cell of a class row. Its right-aligned values carry the key 0 because component rows
// are sorted by the cell of their group, never by their own.
TValeurColonne ValeurColonneClasse(std::uint8_t colonne, std::uint32_t classe) {
  TValeurColonne v;
  v.LectureSeule = true;
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c) return v;
  switch (colonne) {
    case ColNom:
      v.Texte = WinAffRessource::Indentation + c->Nom.str();
      v.LectureSeule = false;
      break;
    case ColEff:
      v = ADroite(WinPartieDeClasse::TexteEffectif(c->Effectif), 0, true);
      break;
    case ColEffSaisi:
      // The entered head count belongs to the group row; here the cell stays empty and read-only.
      v.Alignement = 2;
      break;
    case ColEffCalcule:
      WinClasse::Unite().AppliquerA(classe, [&] {
        v = ADroite(WinEffectif::TexteEffectifRessourceCourante(GR::Classe), 0, true);
        return true;
      });
      break;
    case ColNiv:
      v.Texte = WinAffClasse::LibelleNiveau(c->Niveau);
      break;
    case ColOcc:
      v = ADroite(WinTauxOccupation::TexteOccupation(GR::Classe, classe), 0, true);
      break;
    case ColCalendrier:
      v.Texte = LibelleCalendrier(c->Calendrier);
      break;
    case ColNomGroupeGEP: {
      const TDivisionGEP* d = c->DivisionGEP != 0 ? WinDivisionGEP::Unite().Vue().Si(c->DivisionGEP) : nullptr;
      v = RegleTexte(d ? d->Nom.str() : std::string());
      break;
    }
    default:
      break;
  }
  return v;
}

// Gives the cell of a part row. Level, calendar and contract have no case here, so those cells
// stay empty and read-only.
TValeurColonne ValeurColonnePartie(std::uint8_t colonne, std::uint32_t partie) {
  TValeurColonne v;
  v.LectureSeule = true;
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  if (!p) return v;
  switch (colonne) {
    case ColNom:
      v.Texte = WinAffPartieDeClasse::LibellePartie(partie, WinAffRessource::ModeLibellePartie(), true,
                                                    false);
      break;
    case ColEff:
      v = ADroite(WinPartieDeClasse::TexteEffectif(p->Effectif), 0, true);
      break;
    case ColEffSaisi:
      v.Alignement = 2;
      break;
    case ColEffCalcule:
      WinPartieDeClasse::Unite().AppliquerA(partie, [&] {
        v = ADroite(WinEffectif::TexteEffectifRessourceCourante(GR::PartieDeClasse), 0, true);
        return true;
      });
      break;
    case ColOcc:
      v = ADroite(WinTauxOccupation::TexteOccupation(GR::PartieDeClasse, partie), 0, true);
      break;
    case ColNomGroupeGEP: {
      std::string t;
      if (const TDivisionGEP* d =
              p->DivisionGEP != 0 ? WinDivisionGEP::Unite().Vue().Si(p->DivisionGEP) : nullptr) {
        t = WinAffRessource::Indentation;
        // A division with 12 students starts with "12 "; with a count of 0 the number is left out
        // altogether.
        if (d->Effectif != 0) t += std::to_string(d->Effectif) + ' ';
        t += Traduction::Traduire("FicGepelevesDe") + ' ' + d->Nom.str();
      }
      v = RegleTexte(std::move(t));
      break;
    }
    default:
      break;
  }
  return v;
}

// Chooses by the row's Genre: 0 is a group, 1 a class, and other values are handled as a part.
TValeurColonne ValeurColonne(const TLigne& ligne, std::uint8_t colonne) {
  switch (ligne.Genre) {
    case 0:
      return ValeurColonneGroupe(colonne, ligne.Groupe);
    case 1:
      return ValeurColonneClasse(colonne, ligne.Classe);
    default:
      return ValeurColonnePartie(colonne, ligne.Partie);
  }
}

// Rebuilds the list from nothing. The context is copied because later calls, such as
// AjouterGroupeNouveau, still read it.
void TListe::Construire(std::uint8_t colonneTri, std::uint16_t options,
                        const TContexte& contexte) {
  contexte_ = contexte;
  // Remembers whether the caller wants the list kept sorted, since the next line turns the option
  // on regardless: without it Trier would return before sorting.
  const bool clesDemandees = (options & ClesAJour) != 0;
  options |= ClesAJour;
  // Leaves one source of rows, in the order selection, extraction, all but the default group,
  // extracted groups. For instance SaufDefaut with Extraits keeps SaufDefaut alone, and none of
  // the four turns Extraits on.
  if (options & DeLaSelection)
    options &= static_cast<std::uint16_t>(~(DeLExtraction | SaufDefaut | Extraits));
  else if (options & DeLExtraction)
    options &= static_cast<std::uint16_t>(~(SaufDefaut | Extraits));
  else if (options & SaufDefaut)
    options &= static_cast<std::uint16_t>(~Extraits);
  else
    options |= Extraits;
  if ((options & ComposantesSelonPreference) && contexte.PreferenceComposantes)
    options |= Composantes;
  // Without a period, or with the complete year, no calendar is tested and the rows added are all
  // active.
  if (contexte.Periode == 0 || contexte.Periode == WinPeriode::NumeroPeriodeAnneeComplete())
    options &= static_cast<std::uint16_t>(~InactifsHorsPeriode);
  // Must be stored before rows are added, because AjouterGroupe and AjouterComposante read
  // options_ and not the local value.
  options_ = options;
  colonne_ = colonneTri;
  lignes_.clear();
  identifiants_.clear();
  if (options & (DeLaSelection | DeLExtraction)) {
    for (const std::uint32_t i : contexte.Identifiants) {
      // The low 16 bits hold the group and the high 16 bits the link to a component, 0 for a group
      // row: 196613 is 3 * 65536 + 5, link 3 of group 5. The group is added first, or the
      // component would be refused.
      const std::uint32_t groupe = i & 0xFFFF;
      if (WinGroupe::ExisteGroupe(groupe)) AjouterGroupe(groupe, false);
      if (i > 0xFFFF) AjouterComposante(i >> 16);
    }
  } else {
    // The numbers are gathered first and the rows added after the walk, since the walk relies on
    // the table's current record.
    std::vector<std::uint32_t> groupes;
    WinGroupe::ParcourirGroupes(WinGroupe::IndexNom, [&] {
      groupes.push_back(WinGroupe::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t g : groupes) AjouterGroupe(g, false);
  }
  if (options & Composantes) {
    std::vector<std::uint32_t> liens;
    WinRelationGroupeComposante::ParcourirRelationsGroupeComposante(
        WinRelationGroupeComposante::IndexGroupe, [&] {
          liens.push_back(WinRelationGroupeComposante::Unite().NumeroCourant());
          return false;
        });
    // Links of groups without a row are dropped by AjouterComposante, so the filters on groups
    // hold for their components too.
    for (const std::uint32_t l : liens) AjouterComposante(l);
  }
  Trier(colonneTri);
  // A list of given rows that its caller does not keep sorted (a print, a
  // selection) holds those rows alone: a group row that only a selected
  // component brought, and the components shown beneath a group, go again.
  if (!clesDemandees && (options_ & (DeLaSelection | DeLExtraction))) {
    // Cleared only after the sort above. From here on Trier just notes the column and leaves the
    // order alone.
    options_ &= static_cast<std::uint16_t>(~ClesAJour);
    Filtrer();
  }
}

// Keeps only the rows whose identifier the caller gave. Construire calls it with a selection or an
// extraction only; with neither, source would be empty and the whole list would go.
void TListe::Filtrer() {
  std::set<std::uint32_t> source;
  if (options_ & (DeLaSelection | DeLExtraction))
    source.insert(contexte_.Identifiants.begin(), contexte_.Identifiants.end());
  std::erase_if(lignes_, [&](const TLigne& l) {
    if (source.count(l.Identifiant) != 0) return false;
    // Must go with the row, otherwise the same row could not be added again.
    identifiants_.erase(l.Identifiant);
    return true;
  });
}

// Adds a group row and returns true only if it was added. A group already listed, one whose record
// cannot be copied, or one the options exclude is refused; this holds for new groups too.
bool TListe::AjouterGroupe(std::uint32_t groupe, bool nouveau) {
  if (identifiants_.count(groupe) != 0) return false;
  TGroupe g{};
  if (!WinGroupe::Unite().CopierArticle(groupe, &g)) return false;
  if ((options_ & Extraits) && !g.EstExtrait) return false;
  if ((options_ & SaufDefaut) && groupe == WinGroupe::NumeroGroupeParDefaut()) return false;
  // All the classes the group reaches must belong to the establishment: one foreign class is
  // enough to refuse it, and so is having no component.
  if (options_ & DeLEtablissement) {
    std::set<std::uint32_t> classes;
    if (!ClassesDuGroupe(groupe, classes)) return false;
    for (const std::uint32_t c : classes)
      if (WinClasse::Unite().Valeur(c, &TClasse::Etablissement) != contexte_.Etablissement)
        return false;
  }
  TLigne l;
  l.Identifiant = l.Groupe = groupe;
  l.Nouveau = nouveau;
  l.Calendrier = WinRelationGroupeComposante::CalendrierDeRessource(1, groupe);
  // An inactive row stays in the list; RangDuTexte and RangSuivantManquant pass over it.
  l.Actif = !(options_ & InactifsHorsPeriode) ||
            WinPeriode::PeriodeDansCalendrier(contexte_.Periode, l.Calendrier);
  lignes_.push_back(l);
  identifiants_.insert(l.Identifiant);
  return true;
}

// Adds the class or part at the end of a link, beneath a group that is already listed.
void TListe::AjouterComposante(std::uint32_t lien) {
  TRelationGroupeComposante r{};
  if (!WinRelationGroupeComposante::Unite().CopierArticle(lien, &r)) return;
  // The first test also guarantees that the search below finds a group row, so its result can be
  // dereferenced.
  if (identifiants_.count(r.Groupe) == 0 || identifiants_.count((lien << 16) | r.Groupe) != 0)
    return;
  const auto groupe = std::find_if(lignes_.begin(), lignes_.end(), [&](const TLigne& l) {
    return l.Genre == 0 && l.Groupe == r.Groupe;
  });
  // Starts from a copy of the group row, so the component inherits Nouveau and sorts at the top
  // along with a new group.
  TLigne l = *groupe;
  l.Lien = lien;
  l.Identifiant = (lien << 16) | r.Groupe;
  if (r.GenreComposante == GenreClasse) {
    l.Genre = 1;
    l.Classe = r.Composante;
    l.PartiesDeLaClasse = WinPartieDeClasse::NombreDePartiesDeLaClasse(r.Composante);
  } else {
    l.Genre = 2;
    l.Partie = r.Composante;
    l.Classe = WinPartieDeClasse::Unite().Valeur(r.Composante, &TPartieDeClasse::Classe);
  }
  // Both branches have set Classe by now; a part thus takes the calendar of its class.
  l.Calendrier = WinClasse::Unite().Valeur(l.Classe, &TClasse::Calendrier);
  l.Actif = !(options_ & InactifsHorsPeriode) ||
            WinPeriode::PeriodeDansCalendrier(contexte_.Periode, l.Calendrier);
  lignes_.push_back(l);
  identifiants_.insert(l.Identifiant);
}

void TListe::Cles(TLigne& l) const {
  l.CleNumerique = 0;
  l.CleTexte.clear();
  // New rows keep blank keys, so the sorted column does not order them among themselves.
  if (l.Nouveau) return;
  // A component row sorts with its group.
  TValeurColonne v = ValeurColonneGroupe(colonne_, l.Groupe);
  l.CleNumerique = v.Valeur;
  l.CleTexte = std::move(v.Texte);
}

// Recomputes keys and ranks for the column, then orders the rows. If the keys are not kept up to
// date, only the column is recorded.
void TListe::Trier(std::uint8_t colonne) {
  colonne_ = colonne;
  if (!(options_ & ClesAJour)) return;
  const TRangsIndex groupes(WinGroupe::Unite(), WinGroupe::IndexNom);
  const TRangsIndex classes(WinClasse::Unite(), WinClasse::IndexNom);
  const TRangsIndex parties(WinPartieDeClasse::Unite(), WinPartieDeClasse::IndexPartitionNom);
  for (TLigne& l : lignes_) {
    Cles(l);
    l.RangGroupe = groupes.RangDepuisUn(l.Groupe);
    // Within a group its own row comes first with 0, then the classes, then the parts. The factor
    // puts the parts last: class rank 9 stays 9, part rank 1 becomes 65536.
    l.RangComposante = l.Genre == 0   ? 0
                       : l.Genre == 1 ? classes.RangDepuisUn(l.Classe)
                                      : parties.RangDepuisUn(l.Partie) * 65536u;
  }
  Ordonner();
}

void TListe::Ordonner() {
  // New rows lead, then come number, text, group rank and component rank. A component shares all
  // but the last with its group, so no other group can slip between them.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Nouveau != b.Nouveau) return a.Nouveau;
    if (a.CleNumerique != b.CleNumerique) return a.CleNumerique < b.CleNumerique;
    if (const int c = ComparerTexteLocale(a.CleTexte, b.CleTexte, true); c != 0) return c < 0;
    if (a.RangGroupe != b.RangGroupe) return a.RangGroupe < b.RangGroupe;
    return a.RangComposante < b.RangComposante;
  });
}

// Ranks count from 1, and 0 means the identifier is not listed.
std::uint32_t TListe::RangDe(std::uint32_t identifiant) const {
  for (std::size_t r = 0; r < lignes_.size(); ++r)
    if (lignes_[r].Identifiant == identifiant) return static_cast<std::uint32_t>(r + 1);
  return 0;
}

std::uint32_t TListe::RangDuTexte(const std::string& texte) const {
  for (std::size_t r = 0; r < lignes_.size(); ++r) {
    const TLigne& l = lignes_[r];
    if (!l.Actif || ComparerTexteLocale(l.CleTexte, texte, true) != 0) continue;
    // The match may be a component when its group row is inactive; the rank given is still that of
    // the group row.
    return l.Genre == 0 ? static_cast<std::uint32_t>(r + 1) : RangDe(l.Groupe);
  }
  // Without a match this is the rank of the last row, or 0 for an empty list.
  return static_cast<std::uint32_t>(lignes_.size());
}

std::uint32_t TListe::RangSuivantManquant(std::uint8_t colonne, std::uint32_t rang) const {
  if (rang >= 1 && rang <= lignes_.size()) {
    const std::uint8_t genre = lignes_[rang - 1].Genre;
    // rang counts from 1, so used as an index it already points to the following row: rank 3
    // starts at index 3, the fourth row. Only rows of the same Genre are tried, and one past the
    // last rank means none was found.
    for (std::size_t r = rang; r < lignes_.size(); ++r)
      if (lignes_[r].Actif && lignes_[r].Genre == genre && ValeurColonne(lignes_[r], colonne).Manquant)
        return static_cast<std::uint32_t>(r + 1);
  }
  return static_cast<std::uint32_t>(lignes_.size() + 1);
}

// Drops the rows whose records no longer exist. A component also goes when its group row has not
// been met before it, so this relies on groups standing ahead of their components, as Ordonner
// places them.
void TListe::Epurer() {
  std::set<std::uint32_t> groupes;
  std::erase_if(lignes_, [&](const TLigne& l) {
    bool existe = WinGroupe::Unite().Existe(l.Groupe);
    if (l.Genre != 0)
      existe = existe && groupes.count(l.Groupe) != 0 &&
               WinRelationGroupeComposante::Unite().Existe(l.Lien) &&
               WinClasse::Unite().Existe(l.Classe) &&
               (l.Genre != 2 || WinPartieDeClasse::Unite().Existe(l.Partie));
    else if (existe)
      groupes.insert(l.Groupe);
    if (!existe) identifiants_.erase(l.Identifiant);
    return !existe;
  });
}

std::uint32_t TListe::NombreDeGroupes() {
  const std::uint32_t n = WinGroupe::NombreDeGroupes();
  // Leaves one group out of the count: 12 gives 11. The test keeps 0 from wrapping around to a
  // huge unsigned number.
  return n > 0 ? n - 1 : 0;
}

std::uint32_t TListe::GroupesAffiches() const {
  return static_cast<std::uint32_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Genre == 0; }));
}

void TListe::AjouterGroupeNouveau(std::uint32_t groupe) {
  // Sorts only if the row was accepted; the sort brings it to the top.
  if (AjouterGroupe(groupe, true)) Trier(colonne_);
}

void TListe::OublierNouvellesLignes() {
  bool nouveaux = false;
  for (TLigne& l : lignes_) {
    nouveaux |= l.Nouveau;
    l.Nouveau = false;
  }
  // Rows that lose the flag get real keys in this sort and move from the top to their place.
  if (nouveaux) Trier(colonne_);
}

}  // namespace zem::ListeGroupes
