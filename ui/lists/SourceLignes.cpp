/*
 * Supplies the course and subject lists with their rows, by giving the generic row source four
 * functions: which records to try, how to build a row, how to order two rows, and which counter
 * reveals a change. Each constructor starts from an empty definition and installs the real one
 * with Redefinir, because the builders capture the object to read its current columns or family.
 * Changing those settings therefore only needs Invalider, and the rows follow at the next
 * Actualiser.
 */
#include "ui/lists/SourceLignes.h"

#include <tuple>

#include "model/courses/WinCours.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinTri.h"

namespace zem {

namespace {

// The flags are negated because false sorts before true: a course in the period gives false and
// comes first.
auto Cle(const TLigneCours& l) {
  // The period's and the extracted courses first, as the course order of the
  // table puts them.
  return std::make_tuple(l.StatutCours, !l.DansDomaine, !l.EstExtrait, l.Cle1, l.Cle2, l.CoursPere,
                         l.Parente);
}

}  // namespace

bool AvantCours(const TLigneCours& a, const TLigneCours& b) { return Cle(a) < Cle(b); }

TSourceCours::TSourceCours(std::uint8_t colonne1, std::uint8_t colonne2)
    : TSourceLignes<TLigneCours>({}), colonnes_{colonne1, colonne2} {
  TDefinition d;
  d.Enumerer = [](std::vector<std::uint32_t>& numeros) {
    const auto vue = WinCours::Unite().Vue();
    if (!vue.Handle()) return;
    numeros.reserve(vue.Nombre());
    for (auto k = vue.Curseur(0); k.Suivant();) numeros.push_back(k.Numero());
  };
  d.Construire = [this](std::uint32_t numero, TLigneCours& l) {
    const TCours* c = WinCours::Unite().Vue().Si(numero);
    if (!c) return false;
    l.StatutCours = c->StatutCours;
    l.DansDomaine = c->DansDomaine;
    l.EstExtrait = c->EstExtrait;
    l.CoursPere = c->CoursPere;
    l.Parente = c->Parente;
    // The special order replaces both columns, for children as well, which then keep their own
    // state and non-urgency.
    if (WinTri::Etat().OrdreSpecialCours) {
      l.Cle1 = c->Etat;
      l.Cle2 = c->NonUrgence;
      return true;
    }
    // A child sorts with its parent: it takes its parent's keys.
    const std::uint32_t source = c->Parente == WinCours::CoursFils ? c->CoursPere : numero;
    const WinTri::TContexteTri& x = WinTri::Contexte();
    l.Cle1 = WinTri::ValeurTriColonneCours(x, source, colonnes_[0]);
    l.Cle2 = WinTri::ValeurTriColonneCours(x, source, colonnes_[1]);
    return true;
  };
  d.Avant = &AvantCours;
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  Redefinir(std::move(d));
}

void TSourceCours::DefinirColonnes(std::uint8_t colonne1, std::uint8_t colonne2) {
  colonnes_[0] = colonne1;
  colonnes_[1] = colonne2;
  Invalider();
}

TSourceMatieres::TSourceMatieres() : TSourceLignes<TLigneMatiere>({}) {
  TDefinition d;
  d.Enumerer = [](std::vector<std::uint32_t>& numeros) {
    const auto vue = WinMatiere::Unite().Vue();
    if (!vue.Handle()) return;
    // Stops at the first subject not extracted, which relies on this index grouping the extracted
    // ones at the start.
    for (auto k = vue.Curseur(WinMatiere::IndexExtraites); k.Suivant() && k->EstExtraite;)
      numeros.push_back(k.Numero());
  };
  d.Construire = [this](std::uint32_t numero, TLigneMatiere& l) {
    TUniteTable& u = WinMatiere::Unite();
    const TMatiere* m = WinMatiere::Unite().Vue().Si(numero);
    // Tested again here because a record reported through Signaler is built without passing
    // through Enumerer.
    if (!m || !m->EstExtraite || numero == WinMatiere::NumeroMatiereParDefaut()) return false;
    l.ValeurTri = m->ValeurTriMatiere;
    l.Couleur = m->CouleurMatiere;
    l.Code = m->Code;
    l.Libelle = m->Libelle;
    // The texts of the current subject: read on a copy of the position.
    TGardePosition garde(u);
    // If the move fails, the discipline and group size stay empty but the row is still kept.
    if (u.AllerA(numero)) {
      l.Discipline = WinMatiere::TexteDisciplineMatiereCourante();
      l.Effectif = WinMatiere::TexteEffectifParGroupeMatiereCourante();
    }
    l.Famille = WinAffFamille::NomSousFamilleDeLElement(famille_, numero);
    return true;
  };
  d.Avant = [](const TLigneMatiere& a, const TLigneMatiere& b) { return a.ValeurTri < b.ValeurTri; };
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  Redefinir(std::move(d));
}

void TSourceMatieres::DefinirFamille(std::uint32_t famille) {
  // An unchanged family keeps the rows already built.
  if (famille == famille_) return;
  famille_ = famille;
  Invalider();
}

}  // namespace zem
