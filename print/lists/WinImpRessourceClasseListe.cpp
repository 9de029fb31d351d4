/*
 * Turns the rows computed for the classes list into lines ready for paper. ConstruireLignes loads
 * a TSourceClasses in the print sort order, drops the rows that the choice leaves out, has
 * RemplirClasse or RemplirPartie fill a line from the cells and the records, then cuts its texts
 * to their capacity. Which columns are drawn, and how, is decided apart from the filling, so a
 * line can hold a text whose column is not drawn. The sort column, the selection and the period
 * are read from shared display state at the time of the call.
 */
#include "print/lists/WinImpRessourceClasseListe.h"

#include <algorithm>
#include <set>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "ui/lists/WinTri.h"

namespace zem::WinImpRessourceClasseListe {

namespace {

namespace AC = WinAffClasse;
using LignesImpression::Coupe;

// EstDessinee and both filling functions share this test, so ColEffSaisi and ColEffCalcule are
// filled exactly when they are drawn.
bool GereEleves() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

// The handle is tested first: without one, the second question is not asked.
bool MultiEtablissement() {
  return WinEtablissement::Unite().Handle() && WinEtablissement::EstMultiEtablissement();
}

// The capacity of each column's text in a line.
std::size_t Longueur(std::uint8_t indice) {
  switch (indice) {
    case AC::ColEff: case AC::ColEffSaisi: case AC::ColEffCalcule: case AC::ColNiv:
      return 10;
    case AC::ColInfos: case AC::ColEtablissement:
      return 40;
    default:
      return 30;
  }
}

// A statistic of a class ("0" kept) or of a part (what it adds: "+N", "+ "
// before a duration, nothing for 0), from the value the list computed.
std::string TexteStatistique(std::uint8_t indice, std::int32_t valeur, bool partie) {
  std::string t;
  switch (indice) {
    case AC::ColTrouCumul: t = TexteDuree(valeur); break;
    case AC::ColDemiJour: t = TexteDemiJournees(valeur); break;
    default: t = IntToStr(valeur); break;
  }
  if (!partie) return t;
  if (valeur == 0) return std::string();
  return (indice == AC::ColTrouCumul ? "+ " : "+") + t;
}

// The principal teachers: civility, name and first name, the second one
// after a comma and two blanks.
std::string ProfesseursPrincipaux(const TClasse& c) {
  // A field holding the default teacher's number counts as not filled in and adds nothing to the
  // text.
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  std::string t = c.ProfPrincipal != defaut ? WinProfesseur::LibelleProfesseur(c.ProfPrincipal, 5)
                                            : std::string();
  if (c.ProfPrincipal2 != defaut) {
    const std::string second = WinProfesseur::LibelleProfesseur(c.ProfPrincipal2, 5);
    if (!second.empty()) t += ",  " + second;
  }
  return t;
}

// The statistics are shown for the whole year, or for a period of the
// class's calendar.
bool DansLaPeriode(const TClasse& c) {
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  return periode == 0 || periode == WinPeriode::NumeroPeriodeAnneeComplete() ||
         WinPeriode::PeriodeDansCalendrier(periode, c.Calendrier);
}

// A part counts only if it has a number other than the default one and belongs to a partition. The
// set absorbs repeats: a class with four such parts appears once. ConstruireLignes uses it to
// print in bold the classes that have parts, even when the list is folded.
std::set<std::uint32_t> ClassesAvecParties() {
  std::set<std::uint32_t> classes;
  const std::uint32_t defaut = WinPartieDeClasse::Unite().NumeroParDefaut();
  WinPartieDeClasse::Unite().Parcourir(0, [&] {
    const TPartieDeClasse* p = WinPartieDeClasse::Unite().Tampon();
    if (WinPartieDeClasse::Unite().NumeroCourant() != defaut && p->Partition != 0)
      classes.insert(p->Classe);
    return false;
  });
  return classes;
}

std::uint16_t Options(std::uint8_t choix) {
  switch (choix) {
    case 0: return AC::OptionSansDefaut | AC::OptionPartiesSiDeployee;
    case 1: return AC::OptionExtraites | AC::OptionPartiesSiDeployee;
    default: return AC::OptionSelection;
  }
}

// The descriptive texts are filled before the period is tested and the statistics after it, so a
// class outside the period still prints its name, headcount and teachers. Its rate then stays at
// the initial 0, which TauxEnRouge does not show in red.
void RemplirClasse(const AC::TLigneClasse& l, const TClasse& c, bool gras, TLigneImpClasse& ligne) {
  ligne.Genre = GenreClasse;
  ligne.Gras = gras;
  for (std::uint8_t k : {AC::ColEff, AC::ColNiv, AC::ColMh, AC::ColCalendrier, AC::ColInfos})
    ligne.Textes[k] = l.Cellules[k].Texte;
  ligne.Textes[AC::ColNom] = c.Nom.str();
  ligne.Textes[AC::ColMEF] = AC::LibellesMEFClasse(l.Classe);
  ligne.Textes[AC::ColProfPrincipal] = ProfesseursPrincipaux(c);
  if (MultiEtablissement()) ligne.Textes[AC::ColEtablissement] = l.Cellules[AC::ColEtablissement].Texte;
  if (GereEleves()) {
    ligne.Textes[AC::ColEffSaisi] = l.Cellules[AC::ColEffSaisi].Texte;
    ligne.Textes[AC::ColEffCalcule] = l.Cellules[AC::ColEffCalcule].Texte;
  }
  ligne.HorsPeriode = !DansLaPeriode(c);
  if (ligne.HorsPeriode) return;
  ligne.Textes[AC::ColOcc] = l.Cellules[AC::ColOcc].Texte;
  // The list sorts by the rate's opposite.
  ligne.Taux = -static_cast<double>(l.Cellules[AC::ColTOP].Valeur);
  ligne.Textes[AC::ColTOP] = l.Cellules[AC::ColTOP].Texte;
  // This loop needs the column numbers from ColTrouGlobal to ColDemiJour to follow one another
  // without a foreign column between them. The texts are made again from the raw values, not taken
  // from the cells.
  for (std::uint8_t k = AC::ColTrouGlobal; k <= AC::ColDemiJour; ++k)
    ligne.Textes[k] = TexteStatistique(k, l.Cellules[k].Valeur, false);
}

// The period is judged on the calendar of the class that owns the part. Gras and Taux keep their
// initial values, so a part is neither bold nor red.
void RemplirPartie(const AC::TLigneClasse& l, const TClasse& c, const TPartieDeClasse& p,
                   TLigneImpClasse& ligne) {
  ligne.Genre = GenrePartie;
  ligne.Partie = l.Partie;
  ligne.Partition = p.Partition;
  ligne.Textes[AC::ColNom] = p.Nom.str();
  ligne.Textes[AC::ColEff] = l.Cellules[AC::ColEff].Texte;
  ligne.HorsEnseignement = p.HorsEnseignement;
  ligne.CouleurMarque = AC::CouleurMarquePartie(l.Partie);
  if (GereEleves()) {
    ligne.Textes[AC::ColEffSaisi] = l.Cellules[AC::ColEffSaisi].Texte;
    ligne.Textes[AC::ColEffCalcule] = l.Cellules[AC::ColEffCalcule].Texte;
  }
  ligne.HorsPeriode = !DansLaPeriode(c);
  if (ligne.HorsPeriode) return;
  ligne.Textes[AC::ColOcc] = l.Cellules[AC::ColOcc].Texte;
  for (std::uint8_t k = AC::ColTrouGlobal; k <= AC::ColDemiJour; ++k)
    ligne.Textes[k] = TexteStatistique(k, l.Cellules[k].Valeur, true);
}

}  // namespace

// Whole days come from the integer division and the rest adds the half: 7 gives 3 and a remainder
// of 1, so "3,5" where the regional separator is a comma; 6 gives "3".
std::string TexteDemiJournees(std::int32_t demis) {
  std::string t = IntToStr(demis / 2);
  if (demis % 2 != 0) t += std::string(1, Regional().SeparateurDecimal) + "5";
  return t;
}

std::string TexteDuree(std::int64_t secondes) {
  return TCustomTime::SecondesEnChaine(" ", false, secondes, false, "", false);
}

bool EstDessinee(std::uint8_t indice) {
  switch (indice) {
    case AC::ColBidon: case AC::ColDJT: case AC::ColTravDemi: case AC::ColNomDivisionGEP:
      return false;
    // The single headcount and the pair below exclude each other: one test, negated here, governs
    // both.
    case AC::ColEff:
      return !GereEleves();
    case AC::ColEffSaisi: case AC::ColEffCalcule:
      return GereEleves();
    case AC::ColEtablissement:
      return MultiEtablissement();
    default:
      return indice < AC::NombreColonnes;
  }
}

std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneClasse(nom);
  return EstDessinee(i) ? i : 0;
}

bool EstObligatoire(std::string_view nom) {
  return WinColon::IndiceColonneClasse(nom) == AC::ColNom;
}

std::uint8_t Alignement(std::uint8_t indice) {
  switch (indice) {
    case AC::ColNom: case AC::ColMEF: case AC::ColCalendrier: case AC::ColProfPrincipal:
    case AC::ColInfos: case AC::ColEtablissement:
      return 0;
    case AC::ColMh: case AC::ColHS:
      return 1;
    default:
      return 2;
  }
}

// The stored index is checked on reading, since DefinirColonneTri stores what it is given: an
// index past the last column falls back to the name.
std::uint8_t ColonneTri() {
  const std::uint8_t c = WinTri::Etat().Reglages.Classes[1];
  return c < AC::NombreColonnes ? c : static_cast<std::uint8_t>(AC::ColNom);
}

void DefinirColonneTri(std::uint8_t indice) {
  WinTri::Etat().Reglages.Classes[1] = indice;
  WinTri::Etat().ClassesATrier = true;
}

std::vector<std::uint32_t> Selectionnes() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  // The selection is numbered from 1. An item with anything in its upper 16 bits is left out:
  // 0x00000005 is kept as class 5, 0x00010005 is dropped.
  for (std::uint32_t i = 1; i <= s.Nombre; ++i)
    if ((s.Valeur(i) >> 16) == 0) v.push_back(s.Valeur(i));
  return v;
}

std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpClasse& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection) {
  AC::TSourceClasses source(ColonneTri(), Options(choix));
  source.Actualiser();
  std::vector<std::uint32_t> gardees;
  // The function is called for a selection only. If it is null the list stays empty and no class
  // line passes, while part lines are not tested against it.
  if (choix == 2 && selection) gardees = selection();
  // The binary search in the loop needs this order.
  std::sort(gardees.begin(), gardees.end());
  const std::set<std::uint32_t> avecParties = ClassesAvecParties();
  const bool deployee = AC::ListeDeployee;
  for (std::uint32_t rang = 1; rang <= source.Nombre(); ++rang) {
    const AC::TLigneClasse& l = *source.Ligne(rang);
    const TClasse* c = WinClasse::Unite().Vue().Si(l.Classe);
    // Level headings and rows whose class is no longer found give no line.
    if (!c || l.GenreLigne == AC::LigneNiveau) continue;
    if (l.GenreLigne == AC::LigneClasse && choix == 2 &&
        !std::binary_search(gardees.begin(), gardees.end(), l.Classe))
      continue;
    const TPartieDeClasse* p =
        l.GenreLigne == AC::LignePartie ? WinPartieDeClasse::Unite().Vue().Si(l.Partie) : nullptr;
    // Past this test, a null p means a class line and nothing else, which the choice of the
    // filling function relies on.
    if (l.GenreLigne == AC::LignePartie && !p) continue;
    TLigneImpClasse ligne;
    // The rank is that of the source, skipped rows included: if row 1 is a level heading, the
    // first printed line carries 2.
    ligne.Compteur = rang;
    ligne.Classe = l.Classe;
    if (p)
      RemplirPartie(l, *c, *p, ligne);
    else
      RemplirClasse(l, *c, deployee || avecParties.count(l.Classe) != 0, ligne);
    for (std::uint8_t k = 1; k < AC::NombreColonnes; ++k)
      ligne.Textes[k] = Coupe(ligne.Textes[k], Longueur(k));
    lignes.Ajouter(std::move(ligne));
  }
  return lignes.Nombre();
}

std::uint32_t NombreClasses(std::uint8_t choix) {
  // The selection is counted without loading the source. The other choices load it without the
  // option for parts, so that classes alone are counted.
  if (choix == 2) return static_cast<std::uint32_t>(Selectionnes().size());
  AC::TSourceClasses source(ColonneTri(), choix == 0 ? AC::OptionSansDefaut : AC::OptionExtraites);
  source.Actualiser();
  return source.NombreClasses();
}

}  // namespace zem::WinImpRessourceClasseListe
