/*
 * Turns the rows of the groups list into printable lines. ConstruireLignes puts the selection, the
 * component preference and the period into a context, has LG::TListe build the rows in the print's
 * sort order, and hands each row to Remplir, which reads the record of the group, class or part
 * and composes its texts. Those texts are then cut to size and the line joins the caller's
 * container. The sort column lives in WinTri's shared state, so a change made by DefinirColonneTri
 * shows at the next build.
 */
#include "print/lists/WinImpRessourceGroupeListe.h"

#include <algorithm>

#include "framework/Format.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/framework/WinPrUtl.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinImpRessourceGroupeListe {

namespace {

namespace LG = ListeGroupes;
using GR = TGenreRessource;
using LignesImpression::Coupe;

// The count function works on the current resource, so AppliquerA is given `numero` and the count
// is taken inside its callback. If the callback does not run, n stays 0 and the text is "0".
template <class TUnite>
std::string EffectifCalcule(TUnite& unite, std::uint32_t numero, GR genre) {
  std::uint32_t n = 0;
  unite.AppliquerA(numero, [&] {
    n = WinEffectif::EffectifCalculeRessourceCourante(genre);
    return true;
  });
  return IntToStr(static_cast<std::int64_t>(n));
}

// Number 0 means no calendar and is not looked up; a number without a record gives the same empty
// text.
std::string Calendrier(std::uint32_t calendrier) {
  const TCalendrier* k = calendrier != 0 ? WinCalendrier::Unite().Vue().Si(calendrier) : nullptr;
  return k ? k->Libelle.str() : std::string();
}

// The component flag goes with every choice, so the context's PreferenceComposantes decides
// whether components appear. Any value but 0 and 1 is taken as the selection.
std::uint16_t Options(std::uint8_t choix) {
  switch (choix) {
    case 0: return LG::SaufDefaut | LG::ComposantesSelonPreference;
    case 1: return LG::Extraits | LG::ComposantesSelonPreference;
    default: return LG::DeLaSelection | LG::ComposantesSelonPreference;
  }
}

// Fills one line from a list row; false means that the record is not found or the kind is unknown,
// and the caller then drops the row. The list's kinds 0, 1, 2 become the print's 1, 2, 3. `ligne`
// must be newly made, since a branch leaves the fields it has no value for at their defaults: a
// part sets no calendar, for instance.
bool Remplir(const LG::TLigne& l, TLigneImpGroupe& ligne) {
  switch (l.Genre) {
    case 0: {
      const TGroupe* g = WinGroupe::Unite().Vue().Si(l.Groupe);
      if (!g) return false;
      ligne.Genre = GenreGroupe;
      ligne.Numero = l.Groupe;
      ligne.Nom = g->Nom.str();
      ligne.NombreComposantes = WinRelationGroupeComposante::NombreDeComposantesDuGroupe(l.Groupe);
      // Comes from the relation's count and not from the rows shown, so a group whose components
      // are hidden is not taken for an empty one.
      ligne.SansComposante = ligne.NombreComposantes == 0;
      ligne.EffectifSaisi = WinPartieDeClasse::TexteEffectif(g->Effectif);
      ligne.EffectifCalcule = EffectifCalcule(WinGroupe::Unite(), l.Groupe, GR::Groupe);
      ligne.Niveau = WinAffClasse::LibelleNiveau(g->Niveau);
      ligne.Occupation = WinTauxOccupation::TexteOccupation(GR::Groupe, l.Groupe);
      ligne.Calendrier = Calendrier(l.Calendrier);
      return true;
    }
    case 1: {
      const TClasse* c = WinClasse::Unite().Vue().Si(l.Classe);
      if (!c) return false;
      ligne.Genre = GenreClasse;
      ligne.Numero = l.Classe;
      ligne.Nom = c->Nom.str();
      ligne.NombreComposantes = l.PartiesDeLaClasse;
      ligne.EffectifSaisi = WinPartieDeClasse::TexteEffectif(c->Effectif);
      ligne.EffectifCalcule = EffectifCalcule(WinClasse::Unite(), l.Classe, GR::Classe);
      ligne.Niveau = WinAffClasse::LibelleNiveau(c->Niveau);
      ligne.Occupation = WinTauxOccupation::TexteOccupation(GR::Classe, l.Classe);
      ligne.Calendrier = Calendrier(l.Calendrier);
      return true;
    }
    case 2: {
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(l.Partie);
      if (!p) return false;
      // The class serves only for the level here; a part whose class is not found still prints,
      // with an empty level.
      const TClasse* c = WinClasse::Unite().Vue().Si(p->Classe);
      ligne.Genre = GenrePartie;
      ligne.Numero = l.Partie;
      // Its class's name before its own.
      ligne.Nom = WinPartieDeClasse::LibellePartieDeClasse(l.Partie, 2);
      ligne.CouleurMarque = WinAffClasse::CouleurMarquePartie(l.Partie);
      ligne.EffectifSaisi = WinPartieDeClasse::TexteEffectif(p->Effectif);
      ligne.EffectifCalcule = EffectifCalcule(WinPartieDeClasse::Unite(), l.Partie, GR::PartieDeClasse);
      ligne.Niveau = c ? WinAffClasse::LibelleNiveau(c->Niveau) : std::string();
      ligne.Occupation = WinTauxOccupation::TexteOccupation(GR::PartieDeClasse, l.Partie);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// Returns a reference, hence the static empty string: it must outlive the call for a column
// without text.
const std::string& TLigneImpGroupe::Texte(std::uint8_t indice) const {
  static const std::string vide;
  switch (indice) {
    case LG::ColNom: return Nom;
    case LG::ColEffSaisi: return EffectifSaisi;
    case LG::ColEffCalcule: return EffectifCalcule;
    case LG::ColNiv: return Niveau;
    case LG::ColOcc: return Occupation;
    case LG::ColCalendrier: return Calendrier;
    default: return vide;
  }
}

// Relies on the catalogue's order: a column inserted between ColEffSaisi and ColCalendrier would
// be accepted here, yet print empty until Texte has a case for it.
std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneGroupe(nom);
  return i == LG::ColNom || (i >= LG::ColEffSaisi && i <= LG::ColCalendrier) ? i : 0;
}

bool EstObligatoire(std::string_view nom) { return WinColon::IndiceColonneGroupe(nom) == LG::ColNom; }

// Slot 1 holds the print's column. A stored 0 also falls back to the name, as does NombreColonnes
// or more.
std::uint8_t ColonneTri() {
  const std::uint8_t c = WinTri::Etat().Reglages.Groupes[1];
  return c >= 1 && c < LG::NombreColonnes ? c : static_cast<std::uint8_t>(LG::ColNom);
}

void DefinirColonneTri(std::uint8_t indice) {
  WinTri::Etat().Reglages.Groupes[1] = indice;
  WinTri::Etat().GroupesATrier = true;
}

// The service may be unset, so it is tested before the call; without it the components count as
// hidden.
bool ComposantesAffichees() {
  return WinPrUtl::Services.ComposantesAffichees &&
         WinPrUtl::Services.ComposantesAffichees(WinPrUtl::GenreGroupe);
}

std::vector<std::uint32_t> Selectionnes() { return WinPrUtl::SelectionDeLaListe(5); }

// `selection` is called for choice 2 only, and an empty function leaves no identifiers. The
// container is not emptied first, and the result is its whole number of lines.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpGroupe& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection) {
  LG::TContexte contexte;
  if (choix == 2 && selection) contexte.Identifiants = selection();
  contexte.PreferenceComposantes = ComposantesAffichees();
  contexte.Periode = WinDomaine::PeriodeSelectionnee;
  // A selected component brings its group's row into the list; the group
  // prints only when its own row is selected.
  std::vector<std::uint32_t> groupes;
  // Identifiers below IdentifiantComposante are group numbers, the others stand for components.
  // The sort that follows is what binary_search needs in the loop.
  for (std::uint32_t id : contexte.Identifiants)
    if (id < WinAffGroupe::IdentifiantComposante) groupes.push_back(id);
  std::sort(groupes.begin(), groupes.end());
  LG::TListe liste;
  liste.Construire(ColonneTri(), Options(choix), contexte);
  std::uint32_t compteur = 0;
  for (const LG::TLigne& l : liste.Lignes()) {
    // Counts the list's rows, dropped ones included, so Compteur is a rank in the list: if group
    // 12 is skipped in first place and its selected class comes second, the class prints with
    // Compteur 2.
    ++compteur;
    if (choix == 2 && l.Genre == 0 && !std::binary_search(groupes.begin(), groupes.end(), l.Groupe))
      continue;
    TLigneImpGroupe ligne;
    if (!Remplir(l, ligne)) continue;
    ligne.Compteur = compteur;
    ligne.Nom = Coupe(ligne.Nom, 30);
    ligne.EffectifSaisi = Coupe(ligne.EffectifSaisi, 10);
    ligne.EffectifCalcule = Coupe(ligne.EffectifCalcule, 10);
    ligne.Niveau = Coupe(ligne.Niveau, 10);
    ligne.Occupation = Coupe(ligne.Occupation, 30);
    ligne.Calendrier = Coupe(ligne.Calendrier, 50);
    lignes.Ajouter(std::move(ligne));
  }
  return lignes.Nombre();
}

std::uint32_t NombreGroupes(std::uint8_t choix) {
  if (choix == 2) return static_cast<std::uint32_t>(Selectionnes().size());
  // Only the number of groups matters here, so name order, no component flag and an empty context
  // are enough.
  LG::TListe liste;
  liste.Construire(LG::ColNom, choix == 0 ? LG::SaufDefaut : LG::Extraits, {});
  return liste.GroupesAffiches();
}

}  // namespace zem::WinImpRessourceGroupeListe
