/*
 * Builds the rows of an establishment's GEP services, with totals per discipline and per teacher
 * within it, folds and unfolds them, and gives the text of each cell. Construire reads and sorts
 * the rows; ChangerNiveau and Cliquer then change only their Visible flags. Discipline, teacher,
 * subject and group are held as ranks in an index, so comparing numbers gives the index's order,
 * and TexteCellule turns the ranks back into records. The rows must therefore be built again once
 * those indexes change. The last functions read and set the number of weeks in the GEP constants.
 */
#include "exchange/gep/screens/WinAffListeServiceGEP.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "exchange/gep/screens/WinAffListeMatiereGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinAffListeServiceGEP {

namespace {

const Traduction::TTexte TextesServices[] = {
    {"FicGEPSansDiscipline", "Sans discipline"},
    {"FicGEPSansProf", "Sans professeur"},
};

// The rank of a record in an index (0 for none or without a store).
std::uint32_t Rang(TUniteTable& table, std::uint32_t numero, std::uint32_t index) {
  // Numero undoes this when given the same index; a rank taken in one index means nothing in
  // another.
  return numero != 0 && table.Handle() ? Xi::RangDe(table.Handle(), numero, index) : 0;
}
// The record at a rank of an index (0 for none).
std::uint32_t Numero(TUniteTable& table, std::uint32_t rang, std::uint32_t index) {
  return rang != 0 && table.Handle() ? Xi::NumeroAuRang(table.Handle(), rang, index) : 0;
}

// The live record numbers of a table in record order.
template <class Rec>
std::vector<std::uint32_t> NumerosEnOrdre(TTableDe<Rec>& table) {
  std::vector<std::uint32_t> n;
  if (!table.Handle()) return n;
  for (auto c = table.Vue().Curseur(0); c.Suivant();) n.push_back(c.Numero());
  // Sorted here so that callers do not depend on the cursor's order; PremiereConstante relies on
  // it to get the lowest number.
  std::sort(n.begin(), n.end());
  return n;
}

// The order of the rows: discipline, teacher, service, as unsigned numbers.
bool Avant(const TLigneServiceGEP& a, const TLigneServiceGEP& b) {
  // Totals need no special case: Service 0 comes before the services, and Professeur 0 before the
  // teachers. With discipline 2, teacher 5 and services 7 and 9, the order is (2,0,0), (2,5,0),
  // (2,5,7), (2,5,9).
  return std::tie(a.Discipline, a.Professeur, a.Service) <
         std::tie(b.Discipline, b.Professeur, b.Service);
}

void Ajouter(TLigneServiceGEP& total, const TLigneServiceGEP& s) {
  total.DureeCoursPlaces += s.DureeCoursPlaces;
  total.DureeEnseignee += s.DureeEnseignee;
  total.DureePonderee += s.DureePonderee;
  total.DureeEnseignementGroupe += s.DureeEnseignementGroupe;
}

}  // namespace

void TLignesServicesGEP::Construire(std::uint32_t etablissement, std::uint8_t niveau) {
  lignes_.clear();
  TTableDe<TServiceGEP>& services = WinServiceGEP::Unite();
  if (!services.Handle()) return;
  std::vector<TLigneServiceGEP> lus;
  for (const std::uint32_t n : NumerosEnOrdre(services)) {
    const TServiceGEP* s = services.Vue().Si(n);
    if (!s || s->Etablissement != etablissement) continue;
    TLigneServiceGEP l;
    l.Visible = niveau >= 2;
    // The group is looked up only for a service with TypeGroupe set; otherwise the rank stays 0.
    l.GroupeGEP = s->TypeGroupe ? Rang(WinGroupeGEP::Unite(), s->GroupeGEP,
                                       WinGroupeGEP::IndexEtablissementNom)
                                : 0;
    l.Service = n;
    l.ModaliteGEP = s->ModaliteGEP;
    l.Professeur = s->ProfesseurGEP != 0 ? Rang(WinProfesseurGEP::Unite(), s->ProfesseurGEP,
                                                WinProfesseurGEP::IndexNom)
                                         : SansProfesseur;
    l.Discipline = Rang(WinDisciplineGEP::Unite(), s->DisciplineGEP, WinDisciplineGEP::IndexNom);
    l.Matiere = Rang(WinMatiereGEP::Unite(), s->MatiereGEP, WinMatiereGEP::IndexCode);
    l.DureeCoursPlaces = s->DureeCoursPlaces;
    l.DureeEnseignee = s->DureeEnseignee;
    l.DureePonderee = s->DureePonderee;
    l.DureeEnseignementGroupe = s->DureeEnseignementGroupe;
    lus.push_back(l);
  }
  // The totals, made at the first service that adds to them.
  std::map<std::pair<std::uint32_t, std::uint32_t>, TLigneServiceGEP> totaux;
  for (const TLigneServiceGEP& s : lus) {
    // Each service adds to two totals: the discipline's, kept under teacher 0, and the teacher's
    // within that discipline. A teacher with services in two disciplines so gets a total in each.
    for (const std::uint32_t professeur : {std::uint32_t{0}, s.Professeur}) {
      auto [it, nouveau] = totaux.try_emplace({s.Discipline, professeur});
      TLigneServiceGEP& t = it->second;
      if (nouveau) {
        t.Discipline = s.Discipline;
        t.Professeur = professeur;
        t.Visible = professeur == 0 || niveau >= 1;
      }
      Ajouter(t, s);
    }
  }
  lignes_ = std::move(lus);
  for (auto& [cle, t] : totaux) lignes_.push_back(t);
  std::sort(lignes_.begin(), lignes_.end(), Avant);
}

void TLignesServicesGEP::ChangerNiveau(std::uint8_t niveau) {
  // Level 0 shows the discipline totals alone, 1 adds the teacher totals, and 2 or more adds the
  // services. Whatever clicks had opened or closed is overwritten.
  for (TLigneServiceGEP& l : lignes_)
    l.Visible = niveau >= 2 || (niveau == 1 && l.Service == 0) || l.EstTotalDiscipline();
}

bool TLignesServicesGEP::Cliquer(std::size_t visible) {
  std::size_t i = 0, vu = 0;
  // The position asked for counts from 0 among the shown rows, and vu moves on only at those: with
  // rows shown, hidden, shown, position 1 finds the third.
  for (; i < lignes_.size(); ++i)
    if (lignes_[i].Visible && vu++ == visible) break;
  if (i >= lignes_.size()) return false;
  const TLigneServiceGEP ligne = lignes_[i];
  if (ligne.EstTotalDiscipline()) {
    const auto premier =
        std::find_if(lignes_.begin(), lignes_.end(), [&](const TLigneServiceGEP& l) {
          return l.Discipline == ligne.Discipline && l.EstTotalProfesseur();
        });
    // The first teacher total tells the discipline's state. If it is shown, everything below the
    // discipline total is hidden, services included; if not, the teacher totals are shown and the
    // services keep the flag they had.
    const bool replier = premier != lignes_.end() && premier->Visible;
    for (TLigneServiceGEP& l : lignes_) {
      if (l.Discipline != ligne.Discipline || l.EstTotalDiscipline()) continue;
      if (replier)
        l.Visible = false;
      else if (l.EstTotalProfesseur())
        l.Visible = true;
    }
    return true;
  }
  if (ligne.EstTotalProfesseur()) {
    // The first service found decides for all: they take the opposite of its state, so a mixed set
    // ends up uniform. The discipline must match too, since a teacher can appear under several.
    // With no service found, the result is false.
    bool etat = false, premier = true;
    for (TLigneServiceGEP& l : lignes_) {
      if (l.Service == 0 || l.Discipline != ligne.Discipline || l.Professeur != ligne.Professeur)
        continue;
      if (premier) etat = !l.Visible;
      premier = false;
      l.Visible = etat;
    }
    return !premier;
  }
  return false;
}

std::vector<const TLigneServiceGEP*> TLignesServicesGEP::Visibles() const {
  // The pointers lead into lignes_ and end with the next Construire; ChangerNiveau and Cliquer
  // leave them valid but can make the selection out of date.
  std::vector<const TLigneServiceGEP*> v;
  for (const TLigneServiceGEP& l : lignes_)
    if (l.Visible) v.push_back(&l);
  return v;
}

std::size_t TLignesServicesGEP::NombreVisibles() const {
  return static_cast<std::size_t>(std::count_if(
      lignes_.begin(), lignes_.end(), [](const TLigneServiceGEP& l) { return l.Visible; }));
}

std::string TexteCellule(const TLigneServiceGEP& ligne, int colonne) {
  using Traduction::Traduire;
  switch (colonne) {
    case 1: {
      const TDisciplineGEP* d = WinDisciplineGEP::Unite().Vue().Si(
          Numero(WinDisciplineGEP::Unite(), ligne.Discipline, WinDisciplineGEP::IndexNom));
      return d ? d->Nom.str() : Traduire("FicGEPSansDiscipline");
    }
    case 2: {
      if (ligne.Professeur == 0) return std::string();
      if (ligne.Professeur == SansProfesseur) return Traduire("FicGEPSansProf");
      const TProfesseurGEP* p = WinProfesseurGEP::Unite().Vue().Si(
          Numero(WinProfesseurGEP::Unite(), ligne.Professeur, WinProfesseurGEP::IndexNom));
      if (!p) return std::string();
      return p->Prenom.str().empty() ? p->Nom.str() : p->Nom.str() + " " + p->Prenom.str();
    }
    case 3: {
      const std::uint32_t m =
          Numero(WinMatiereGEP::Unite(), ligne.Matiere, WinMatiereGEP::IndexCode);
      if (m == 0) return std::string();
      return std::string(WinMatiereGEP::CodeMatiereGEP(m)) + " " +
             WinAffListeMatiereGEP::LibelleMatiereGEP(m);
    }
    case 4: {
      if (ligne.Service == 0) return std::string();
      TTableDe<TServiceGEP>& services = WinServiceGEP::Unite();
      // AjouterDivisionsDuServiceGEP is given no service number and works from the current one, so
      // the guard is taken before AllerA moves the position.
      TGardePosition garde(services);
      if (!services.AllerA(ligne.Service)) return std::string();
      // The list receives ranks in the divisions' name index. No return may come between
      // InitialiserListe and LibererListe, or the list would not be released.
      TListeNumeros rangs{};
      Traces::InitialiserListe(rangs);
      WinGEP::AjouterDivisionsDuServiceGEP(rangs);
      std::string texte;
      for (std::uint32_t i = 1; i <= rangs.Nombre; ++i)
        if (const TDivisionGEP* d = WinDivisionGEP::Unite().Vue().Si(
                Numero(WinDivisionGEP::Unite(), rangs.Valeur(i), WinDivisionGEP::IndexNom))) {
          if (!texte.empty()) texte += ", ";
          texte += d->Nom.str();
        }
      Traces::LibererListe(rangs);
      return texte;
    }
    case 5: {
      const TGroupeGEP* g = WinGroupeGEP::Unite().Vue().Si(
          Numero(WinGroupeGEP::Unite(), ligne.GroupeGEP, WinGroupeGEP::IndexEtablissementNom));
      return g ? g->Nom.str() : std::string();
    }
    case 6:
      // A negative duration is brought to 0 before the cast, where -1 would become 4294967295.
      // Total rows have this text too.
      return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(ligne.DureeEnseignee, 0)),
                                    true);
    case 7: {
      if (ligne.Service == 0) return std::string();
      const TModaliteGEP* m = WinModaliteGEP::Unite().Vue().Si(ligne.ModaliteGEP);
      return m ? m->Code.str() : std::string();
    }
    default:
      return std::string();
  }
}

bool AvecConstantesGEP() {
  return WinConstanteGEP::Unite().Handle() && WinConstanteGEP::Unite().Vue().Nombre() > 0;
}

namespace {
// The first constants' record (0 without).
std::uint32_t PremiereConstante() {
  const std::vector<std::uint32_t> n = NumerosEnOrdre(WinConstanteGEP::Unite());
  return n.empty() ? 0 : n.front();
}
}  // namespace

std::int32_t NombreSemainesGEP() {
  const std::uint32_t n = PremiereConstante();
  return n ? WinConstanteGEP::Unite().Vue()[n].NombreSemaines : 0;
}

std::int32_t NombreSemainesBase() {
  return WinPreference::InfosBaseCourante().DenominateurAlternance;
}

std::int32_t ModifierNombreSemainesGEP(std::int32_t semaines) {
  // A request for 60 weeks becomes 53, and 0 becomes 1. This value is returned even when there is
  // no constants record and nothing is stored.
  const std::int32_t retenu = std::clamp(semaines, 1, 53);
  TTableDe<TConstanteGEP>& constantes = WinConstanteGEP::Unite();
  TTableDe<TAlternanceGEP>& alternances = WinAlternanceGEP::Unite();
  const std::uint32_t n = PremiereConstante();
  if (n == 0) return retenu;
  TGardePosition gardeConstantes(constantes);
  // The change below applies to the current record, hence this move first.
  constantes.AllerA(n);
  WinConstanteGEP::ModifierNombreSemainesConstanteGEPCourante(retenu);
  if (alternances.Handle()) {
    TGardePosition gardeAlternances(alternances);
    // The code exactly "H", not a longer one beginning with it.
    if (WinAlternanceGEP::AllerALAlternanceGEPDeCode("H") &&
        alternances.Tampon()->Code.str() == "H")
      WinAlternanceGEP::ModifierNombreSemainesAlternanceGEPCourante(retenu);
  }
  return retenu;
}

// Registers the fallback texts that TexteCellule asks for by key in columns 1 and 2, so it has to
// run before those cells are drawn.
void Initialiser() { Traduction::AjouterTextes(TextesServices); }

}  // namespace zem::WinAffListeServiceGEP
