/*
 * Links the base's records to the GEP records staged by an import, and creates some of those
 * missing in the base. CorrespondanceGEP is the way in and runs EtablirCorrespondances, whose
 * steps have a fixed order because later ones read the links written by earlier ones. Most steps
 * follow one pattern: keep a link that still holds, else search by key, then write the difference
 * and mark the GEP record with Traite. With services, the totals computed by WinServi are also
 * paired with the staged service records through Apparie. Walks that write take their list of
 * record numbers first.
 */
#include "exchange/gep/screens/VizDeGEP.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "features/services/WinServi.h"
#include "framework/Crochets.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Comparai.h"
#include "ui/courses/WinGroup.h"

namespace zem::VizDeGEP {

namespace {

namespace RC = WinRelationCoursRessource;
namespace RP = WinRelationProfesseurProfesseurGEP;
namespace RM = WinRelationMatiereMatiereGEP;
namespace SG = WinServiceGEP;

// The alternation texts are more than labels: CorrespondreAlternances compares their translation
// with the codes of the records, so changing a translation changes which codes are recognised.
const Traduction::TTexte Textes[] = {
    {"VIZDeGEPCorrespondanceEnCours", "Correspondance en cours ..."},
    {"VIZDeGepAlternanceH", "H"},
    {"VIZDeGepAlternanceQ", "Q"},
    {"VIZDeGepAlternanceQ1", "Q1"},
    {"VIZDeGepAlternanceQ2", "Q2"},
};

// Two texts equal in the user's locale order, case ignored, compared whole.
bool Egaux(std::string_view a, std::string_view b) {
  ShortString<255> x, y;
  x = a;
  y = b;
  return Comparai::ComparaisonString(&x, &y, 255) == 0;
}

// The live record numbers of a table in record order, taken before a walk
// that may write to the table.
template <class Rec>
std::vector<std::uint32_t> Numeros(TTableDe<Rec>& table) {
  std::vector<std::uint32_t> n;
  if (!table.Handle()) return n;
  for (auto c = table.Vue().Curseur(0); c.Suivant();) n.push_back(c.Numero());
  std::sort(n.begin(), n.end());
  return n;
}

// The table's own default record, or 0 without a handle. Premier below instead takes the lowest
// live number, and the two are not interchangeable: each step skips the one that suits its table.
template <class Rec>
std::uint32_t ParDefaut(TTableDe<Rec>& table) {
  return table.Handle() ? table.NumeroParDefaut() : 0;
}

// The first record of a table, which the walks "from the second record"
// pass over (the neutral record of empty code that a new base holds).
template <class Rec>
std::uint32_t Premier(TTableDe<Rec>& table) {
  const std::vector<std::uint32_t> n = Numeros(table);
  return n.empty() ? 0 : n.front();
}

std::uint32_t Etablissement() { return WinEtablissement::NumeroEtablissementCourant(); }

// The hook, when installed, decides which establishments take part; without it only the current
// one does.
bool Retenu(std::uint32_t etablissement) {
  return Services.EtablissementRetenu ? Services.EtablissementRetenu(etablissement)
                                      : etablissement == Etablissement();
}

// Number 0 and a record that no longer exists are ignored, so callers may pass a link without
// testing it first.
template <class Rec>
void Marquer(TTableDe<Rec>& table, std::uint32_t numero, std::uint8_t champ, bool traite) {
  if (numero != 0 && table.Existe(numero)) table.Modifier(numero, champ, traite);
}

// The GEP modality of code CG, used in place of a missing one, or 0 if there is none. The guard is
// needed because the search moves the table's current record.
std::uint32_t ModaliteGEPCG() {
  TTableDe<TModaliteGEP>& m = WinModaliteGEP::Unite();
  if (!m.Handle()) return 0;
  TGardePosition garde(m);
  return WinModaliteGEP::AllerALaModaliteGEPDeCode("CG") ? m.NumeroCourant() : 0;
}

// A base record linked by name to a GEP record of its name (disciplines and
// rooms share this rule).
template <class Rec, class RecGEP, class Lien, class Nom, class NomGEP, class Chercher>
void CorrespondreParNom(TTableDe<Rec>& table, TTableDe<RecGEP>& gep, Lien Rec::*lien,
                        std::uint8_t champLien, Nom Rec::*nom, NomGEP RecGEP::*nomGEP,
                        std::uint8_t champTraite, Chercher chercher) {
  if (!table.Handle() || !gep.Handle()) return;
  const std::uint32_t defaut = Premier(table);
  for (const std::uint32_t n : Numeros(table)) {
    if (n == defaut) continue;
    // A copy, so that r still holds the former link when it is compared after the search.
    const Rec r = table.Vue()[n];
    std::uint32_t trouve = 0;
    // A link survives only if its GEP record exists and still bears the same name. If record 12
    // was renamed since, the link to 12 is dropped and the name is searched for.
    if (const RecGEP* g = gep.Vue().Si(r.*lien); g && Egaux((g->*nomGEP).vue(), (r.*nom).vue()))
      trouve = r.*lien;
    if (trouve == 0) {
      TGardePosition garde(gep);
      if (chercher((r.*nom).vue())) trouve = gep.NumeroCourant();
    }
    // Also writes 0 when nothing was found, which clears a link that no longer holds.
    if (trouve != r.*lien) table.Modifier(n, champLien, trouve);
    if (trouve != 0) Marquer(gep, trouve, champTraite, true);
  }
}

// The classes and parts of the group lose the divisions they hold through
// it: a class whose division has no name keeps none, a part without a
// division name loses its division. The group's GEP group goes.
void DefaireComposantes(std::uint32_t groupe) {
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [](std::uint8_t genre, std::uint32_t numero) {
        if (genre == WinRelationGroupeComposante::GenreClasse) {
          TTableDe<TClasse>& t = WinClasse::Unite();
          const TClasse* c = t.Vue().Si(numero);
          if (c && c->DivisionGEP != 0 && c->NomDivisionGEP.size() == 0)
            t.Modifier(numero, WinClasse::ChampDivisionGEP, std::uint32_t{0});
        } else if (genre == WinRelationGroupeComposante::GenrePartie) {
          TTableDe<TPartieDeClasse>& t = WinPartieDeClasse::Unite();
          const TPartieDeClasse* p = t.Vue().Si(numero);
          if (p && p->DivisionGEP != 0 && p->NomDivisionGEP.size() == 0)
            t.Modifier(numero, WinPartieDeClasse::ChampDivisionGEP, std::uint32_t{0});
        }
        // False on every path lets the walk go on to the next component.
        return false;
      });
  TTableDe<TGroupe>& g = WinGroupe::Unite();
  if (const TGroupe* r = g.Vue().Si(groupe); r && r->GroupeGEP != 0)
    g.Modifier(groupe, WinGroupe::ChampGroupeGEP, std::uint32_t{0});
}

// Links the pair and marks the GEP group. ActualiserDivisionsComposantes moves the current record
// of both tables to the pair, so a caller that relies on its position has to restore it.
void LierGroupe(std::uint32_t groupe, std::uint32_t groupeGEP) {
  ActualiserDivisionsComposantes(groupe, groupeGEP);
  TTableDe<TGroupe>& g = WinGroupe::Unite();
  if (g.Vue()[groupe].GroupeGEP != groupeGEP) g.Modifier(groupe, WinGroupe::ChampGroupeGEP, groupeGEP);
  Marquer(WinGroupeGEP::Unite(), groupeGEP, WinGroupeGEP::ChampTraite, true);
}

// A GEP group of the current establishment held by no group.
bool GroupeGEPLibre(std::uint32_t groupeGEP) {
  // Only the absence of a holder is tested here; the establishment is left to the caller. The
  // guard keeps the search from moving the caller's current group.
  TTableDe<TGroupe>& g = WinGroupe::Unite();
  TGardePosition garde(g);
  return !WinGroupe::AllerAuGroupeDeGroupeGEP(groupeGEP);
}

// A service number the GEP reading would note: a letter and a number.
bool NumeroDeService(std::string_view numero) {
  // "A12" passes; "12", "A" and "A1B" do not. The conversion to unsigned char is required by
  // isalpha and isdigit, which do not accept negative values.
  if (numero.size() < 2 || !std::isalpha(static_cast<unsigned char>(numero[0]))) return false;
  return std::all_of(numero.begin() + 1, numero.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The GEP teacher of a teacher in the current establishment (0: none).
std::uint32_t ProfesseurGEPDe(std::uint32_t professeur) {
  if (professeur == 0 || !RP::Unite().Handle()) return 0;
  return RP::ProfesseurGEPDeProfesseur(professeur, Etablissement());
}

// The teacher linked to a GEP teacher (0: none).
std::uint32_t ProfesseurDe(std::uint32_t professeurGEP) {
  // The number of links is tested first, so the teacher is asked for only when at least one link
  // exists.
  if (professeurGEP == 0 || RP::NombreDeProfesseursDeProfesseurGEP(professeurGEP) == 0) return 0;
  return RP::ProfesseurDeProfesseurGEP(professeurGEP);
}

using TCleService = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t,
                               std::uint32_t, std::uint8_t>;

}  // namespace

namespace {

// Before the services are summed: the courses given their students' groups
// and the head counts computed again with them, as the STS-Web export
// prepares its services.
void PreparerCours() {
  // Each share of a course that a mode distributes (a teacher's, or the
  // students' group of its classes) is a child course of its own before
  // the groups are identified, so that it is counted where it goes rather
  // than on the course's first class.
  WinRepar::PreparerServices(WinEtablissement::EstMultiEtablissement());
  // The hook replaces the making of the groups and the head counts, not the preparation above,
  // which has already run.
  if (Services.PreparerCoursPourServices) {
    Services.PreparerCoursPourServices();
    return;
  }
  WinGroup::GenererGroupesAvantServices(WinEtablissement::EstMultiEtablissement());
  WinEffectif::CalculerEffectifs();
}

// The exports holding the distribution of the runs with services.
int detenteursDistribution = 0;

}  // namespace

TDistributionDesServices::TDistributionDesServices() { ++detenteursDistribution; }

// May be called more than once: tenue_ is cleared the first time, so one holder is counted down
// once. With two exports holding the distribution, the first release brings the count to 1 and
// does nothing more; the second brings it to 0 and ends the preparation.
void TDistributionDesServices::Liberer() {
  if (!tenue_) return;
  tenue_ = false;
  if (--detenteursDistribution == 0) WinRepar::TerminerPreparationServices();
}

// Read at the end of EtablirCorrespondances, which ends the preparation itself when no export
// holds it.
bool TDistributionDesServices::Tenue() { return detenteursDistribution > 0; }

// The choice is kept in AvecServices because EtablirCorrespondances takes no argument. A direct
// run shows no waiting message and leaves the display alone, which is then the caller's concern.
void CorrespondanceGEP(bool avecServices, bool direct) {
  AvecServices = avecServices;
  if (direct) {
    EtablirCorrespondances();
    return;
  }
  Patience::ExecuterEnPatientant(Traduction::Traduire("VIZDeGEPCorrespondanceEnCours"),
                                 [] { EtablirCorrespondances(); });
  // The hook takes the place of the whole refresh, including the clearing of the selections.
  if (Services.ActualiserAffichage) {
    Services.ActualiserAffichage();
    return;
  }
  // Rows of every list may stand for records the run relinked or made.
  WinAffichage::ViderSelectionsListes();
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void EtablirCorrespondances() {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Kept so that it can be put back at the end: the hook below may change the number of weeks,
  // which must not outlast the run.
  const std::int32_t semaines = infos.DenominateurAlternance;
  const bool multi = WinEtablissement::EstMultiEtablissement();
  if (Services.ImporterNombreDeSemainesGEP) Services.ImporterNombreDeSemainesGEP();
  if (AvecServices) {
    // The courses the run and the export after it change are not merged
    // back meanwhile; the caller resumes compaction (the GEP export at its
    // end, the export wizard when it closes).
    WinCompactageCours::SuspendreCompactage();
    PreparerCours();
  }
  // The order counts. Disciplines come before teachers, whose discipline is found through the
  // discipline's link; subjects and divisions come before the modes of election, which read both;
  // and the services, last, are compared by teacher, subject, modality and division.
  CorrespondreAlternances();
  CorrespondreDisciplines();
  CorrespondreSalles();
  CorrespondreMEF();
  CorrespondreModalites();
  // Operations 16 and 32 leave the teachers' links as they are; the other steps still run.
  if (GEPStruc::OperationGEP != 16 && GEPStruc::OperationGEP != 32) CorrespondreProfesseurs();
  CorrespondreMatieres();
  CorrespondreDivisions();
  {
    TTableDe<TGroupe>& g = WinGroupe::Unite();
    TGardePosition garde(g);
    // CorrespondreGroupe works on the current record, hence the move to each group before the
    // call.
    for (const std::uint32_t n : Numeros(g))
      if (g.AllerA(n)) CorrespondreGroupe();
  }
  CorrespondreModalitesElectionCours();
  if (AvecServices) {
    // The services are first built and summed, then their former pairs are cleared. Exact matches
    // are taken before the course by course search, so that a looser match cannot take a record
    // that fits another service exactly. Merging follows the pairing it is based on, and
    // RelierServices then pairs the merged list again from the start.
    WinServi::CreerServicesGEP();
    WinServi::CalculerServicesGEP(multi);
    ReinitialiserServices();
    ChercherServicesExacts();
    CorrespondreCoursAuxServices();
    FusionnerServices();
    RelierServices(multi);
    RelierGroupesGEP();
  }
  // Runs without services too, since it reads the links between courses and services already
  // recorded.
  if (GEPStruc::OperationGEP == GEPStruc::OperationCorrespondance) CorrigerNomsDeGroupeDesProfesseurs();
  // No export writes from these services: the courses are left as found.
  if (AvecServices && !TDistributionDesServices::Tenue()) WinRepar::TerminerPreparationServices();
  WinPreference::InfosBaseCourante().DenominateurAlternance = semaines;
  UniteTable::SignalerBaseModifiee();
}

// Two passes: the base's alternations take GEP's number of weeks, then the GEP codes unknown to
// the base are created.
void CorrespondreAlternances() {
  TTableDe<TAlternance>& t = WinAlternance::Unite();
  TTableDe<TAlternanceGEP>& gep = WinAlternanceGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  TGardePosition gt(t), gg(gep);
  const std::int32_t semaines = WinPreference::InfosBaseCourante().DenominateurAlternance;
  const std::string h = Traduction::Traduire("VIZDeGepAlternanceH");
  const std::uint32_t defaut = Premier(t);
  for (const std::uint32_t n : Numeros(t)) {
    if (n == defaut) continue;
    const TAlternance a = t.Vue()[n];
    if (!WinAlternanceGEP::AllerALAlternanceGEPDeCode(a.Code.vue())) continue;
    // With 36 weeks in the base, code H at 38 in GEP is passed over, while H at 34 sets the
    // numerator to 34. A negative number is never written.
    const std::int32_t nombre = gep.Tampon()->NombreSemaines;
    // A GEP year longer than the base's leaves the weekly alternation whole.
    if (a.Code.vue() == h && nombre > semaines) continue;
    // The standard alternations refuse the ordinary setter: GEP's weeks are
    // written as a merge writes them.
    if (nombre >= 0 && a.Numerateur != static_cast<std::uint32_t>(nombre) && t.AllerA(n))
      WinAlternance::FixerNumerateurAlternanceCourante(static_cast<std::uint32_t>(nombre));
  }
  // The codes whose rhythm is known. They are compared through their translation, like h above.
  const std::pair<const char*, std::uint8_t> frequences[] = {
      {"VIZDeGepAlternanceH", WinAlternance::ToutesLesSemaines},
      {"VIZDeGepAlternanceQ", WinAlternance::UneSemaineSurDeux},
      {"VIZDeGepAlternanceQ1", WinAlternance::PremiereSemaine},
      {"VIZDeGepAlternanceQ2", WinAlternance::SecondeSemaine}};
  for (const std::uint32_t n : Numeros(gep)) {
    const TAlternanceGEP g = gep.Vue()[n];
    if (WinAlternance::AllerALAlternanceDeCode(g.Code.vue())) continue;
    // A code outside the table keeps this frequency and a week domain left at its initial value,
    // whereas a code found there also gets the complete year.
    std::uint8_t choix = WinAlternance::ToutesLesSemaines;
    TypeDomaineHebdomadaire semainesAlternance{};
    for (const auto& [cle, frequence] : frequences)
      if (g.Code.vue() == Traduction::Traduire(cle)) {
        choix = frequence;
        semainesAlternance = WinDomaine::AnneeComplete;
      }
    // A negative number of weeks becomes 0 before the conversion to unsigned.
    WinAlternance::CreerAlternance(g.Code.vue(), static_cast<std::uint32_t>(std::max(g.NombreSemaines, 0)),
                                   choix, semainesAlternance);
  }
}

// Nothing is created on either side: a discipline whose name GEP does not have ends with link 0.
void CorrespondreDisciplines() {
  CorrespondreParNom(WinDiscipline::Unite(), WinDisciplineGEP::Unite(), &TDiscipline::DisciplineGEP,
                     WinDiscipline::ChampDisciplineGEP, &TDiscipline::Nom, &TDisciplineGEP::Nom,
                     WinDisciplineGEP::ChampTraite, [](std::string_view nom) {
                       return WinDisciplineGEP::AllerALaDisciplineGEPDeNom(nom);
                     });
}

void CorrespondreSalles() {
  CorrespondreParNom(WinSalle::Unite(), WinSalleGEP::Unite(), &TSalle::SalleGEP,
                     WinSalle::ChampSalleGEP, &TSalle::Nom, &TSalleGEP::Nom, WinSalleGEP::ChampTraite,
                     [](std::string_view nom) { return WinSalleGEP::AllerALaSalleGEPDeNom(nom); });
}

// Both codes must agree for a link to hold or be found. Unlike the steps around it, this one
// passes over no first record and leaves no mark on the GEP side.
void CorrespondreMEF() {
  TTableDe<TMEF>& t = WinMEF::Unite();
  TTableDe<TMEFGEP>& gep = WinMEFGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  TGardePosition garde(gep);
  for (const std::uint32_t n : Numeros(t)) {
    const TMEF m = t.Vue()[n];
    std::uint32_t trouve = 0;
    if (const TMEFGEP* g = gep.Vue().Si(m.MEFGEP);
        g && Egaux(g->Code.vue(), m.Code.vue()) && Egaux(g->Code2.vue(), m.Code2.vue()))
      trouve = m.MEFGEP;
    if (trouve == 0 && WinMEFGEP::AllerAuMEFGEPDeCode(m.Code.vue(), m.Code2.vue()))
      trouve = gep.NumeroCourant();
    if (trouve != m.MEFGEP) t.Modifier(n, WinMEF::ChampMEFGEP, trouve);
  }
}

void CorrespondreModalites() {
  TTableDe<TModalite>& t = WinModalite::Unite();
  TTableDe<TModaliteGEP>& gep = WinModaliteGEP::Unite();
  if (!t.Handle() || !gep.Handle()) return;
  TGardePosition gt(t), gg(gep);
  const std::uint32_t cg = ModaliteGEPCG();
  const std::uint32_t defaut = Premier(t);
  for (const std::uint32_t n : Numeros(t)) {
    if (n == defaut) continue;
    const TModalite m = t.Vue()[n];
    std::uint32_t trouve = 0;
    if (const TModaliteGEP* g = gep.Vue().Si(m.ModaliteGEP); g && Egaux(g->Code.vue(), m.Code.vue()))
      trouve = m.ModaliteGEP;
    if (trouve == 0 && WinModaliteGEP::AllerALaModaliteGEPDeCode(m.Code.vue()))
      trouve = gep.NumeroCourant();
    // A modality unknown to GEP falls back on CG, or stays at 0 if CG is missing. CG is then
    // marked below like a record found by its code, so the second pass does not treat it again.
    if (trouve == 0) trouve = cg;
    if (trouve != m.ModaliteGEP) t.Modifier(n, WinModalite::ChampModaliteGEP, trouve);
    if (trouve != 0) Marquer(gep, trouve, WinModaliteGEP::ChampTraite, true);
  }
  // The GEP modalities that no modality of the base has taken: each is attached to the base's
  // modality of the same code, or created.
  for (const std::uint32_t n : Numeros(gep)) {
    const TModaliteGEP g = gep.Vue()[n];
    if (g.Traite) continue;
    if (WinModalite::AllerALaModaliteDeCode(g.Code.vue())) {
      // A link made earlier is not replaced; the GEP record is marked as treated all the same.
      if (t.Tampon()->ModaliteGEP == 0) t.Modifier(t.NumeroCourant(), WinModalite::ChampModaliteGEP, n);
    } else {
      WinModalite::CreerModalite(n, g.Code.vue(), g.Code.vue());
    }
    Marquer(gep, n, WinModaliteGEP::ChampTraite, true);
  }
}

// Three passes: each teacher of the base looks for its GEP teacher, by the number kept in the link
// and then by name; each GEP teacher still free looks for a teacher of its name; last, links to
// vanished GEP teachers are removed. No teacher is created here.
void CorrespondreProfesseurs() {
  TTableDe<TProfesseur>& t = WinProfesseur::Unite();
  TTableDe<TProfesseurGEP>& gep = WinProfesseurGEP::Unite();
  if (!t.Handle() || !gep.Handle() || !RP::Unite().Handle()) return;
  TGardePosition gt(t), gg(gep), gr(RP::Unite());
  const std::uint32_t e = Etablissement();
  const std::uint32_t defaut = ParDefaut(t);
  // Taken in name order before the walk, which modifies teachers as it goes. The order also
  // decides who is served first when two teachers could claim the same GEP record.
  std::vector<std::uint32_t> profs;
  for (auto c = t.Vue().Curseur(WinProfesseur::IndexNoms); c.Suivant();)
    if (c.Numero() != defaut) profs.push_back(c.Numero());
  for (const std::uint32_t p : profs) {
    const TProfesseur prof = t.Vue()[p];
    std::uint32_t pris = 0;
    const std::uint32_t lie = RP::ProfesseurGEPDeProfesseur(p, e);
    if (lie != 0 && RP::AllerALaRelationProfesseurProfesseurGEP(p, lie)) {
      // The link keeps GEP's individual number as well as the record's. If record 7 now bears
      // another number, the teacher follows the number to its new record, provided that no other
      // teacher holds it.
      const std::string numero(RP::Unite().Tampon()->NumeroIndividuGEP.vue());
      if (const TProfesseurGEP* g = gep.Vue().Si(lie); g && Egaux(g->NumeroIndividu.vue(), numero))
        pris = lie;
      else if (WinProfesseurGEP::AllerAuProfesseurGEPDeNumeroIndividu(e, numero) &&
               !RP::NumeroIndividuGEPDUnAutreProfesseur(numero, e, p))
        pris = gep.NumeroCourant();
    }
    // The name is tried only when the number gave nothing, because two people may share a name.
    if (pris == 0 && WinProfesseurGEP::AllerAuProfesseurGEPDeNom(e, prof.Nom.vue(), prof.Prenom.vue())) {
      const TProfesseurGEP g = *gep.Tampon();
      const std::uint32_t candidat = gep.NumeroCourant();
      // A GEP teacher another teacher already stands for stays his.
      const std::uint32_t autre = ProfesseurDe(candidat);
      if (!RP::NumeroIndividuGEPDUnAutreProfesseur(g.NumeroIndividu.vue(), e, p) &&
          (autre == 0 || autre == p)) {
        pris = candidat;
        if (t.AllerA(p)) {
          // The title is read from the current GEP record, the one just found by name. It replaces
          // the teacher's unless it is 0, and a match by number leaves it unchanged.
          const std::uint32_t civilite = WinProfesseurGEP::CiviliteProfesseurGEPCourant();
          if (civilite != 0 && civilite != prof.Civilite)
            t.Modifier(p, WinProfesseur::ChampCivilite, civilite);
        }
      }
    }
    // The link is already right: it is kept as it is and only the GEP record is marked.
    if (pris == lie && pris != 0) {
      Marquer(gep, pris, WinProfesseurGEP::ChampTraite, true);
      continue;
    }
    // The former link of this establishment goes before the new one is made, so that the teacher
    // is not left with two.
    if (lie != 0 && RP::AllerALaRelationDeProfesseurEtEtablissement(p, e))
      RP::SupprimerRelationProfesseurProfesseurGEPCourante(true);
    if (pris != 0) {
      const TProfesseurGEP g = gep.Vue()[pris];
      RP::CreerRelationProfesseurProfesseurGEP(p, pris, g.NumeroIndividu.vue());
      if (g.DisciplineGEP != 0) {
        // The GEP discipline is translated through the links set by CorrespondreDisciplines;
        // without such a link the teacher keeps his discipline.
        const std::uint32_t d = WinDiscipline::NumeroDisciplineDeDisciplineGEP(g.DisciplineGEP);
        if (d != 0 && d != prof.Discipline) t.Modifier(p, WinProfesseur::ChampDiscipline, d);
      }
      Marquer(gep, pris, WinProfesseurGEP::ChampTraite, true);
    }
  }
  // The search in the other direction. It passes over GEP teachers of another establishment or
  // already linked, and teachers who already have a GEP teacher in this one.
  for (const std::uint32_t n : Numeros(gep)) {
    const TProfesseurGEP g = gep.Vue()[n];
    if (g.Traite || g.Etablissement != e || ProfesseurDe(n) != 0) continue;
    if (!WinProfesseur::AllerAuProfesseurDeNom(g.Nom.vue(), g.Prenom.vue())) continue;
    const std::uint32_t p = t.NumeroCourant();
    if (p == defaut || RP::ProfesseurGEPDeProfesseur(p, e) != 0) continue;
    RP::CreerRelationProfesseurProfesseurGEP(p, n, g.NumeroIndividu.vue());
    Marquer(gep, n, WinProfesseurGEP::ChampTraite, true);
  }
  // Links whose GEP teacher vanished.
  for (const std::uint32_t r : Numeros(RP::Unite()))
    if (const auto* l = RP::Unite().Vue().Si(r); l && !gep.Existe(l->ProfesseurGEP))
      RP::Unite().Supprimer(r, true);
}

// Works like the teachers' step, with one difference: a GEP subject that matches nothing is
// created in the base.
void CorrespondreMatieres() {
  TTableDe<TMatiere>& t = WinMatiere::Unite();
  TTableDe<TMatiereGEP>& gep = WinMatiereGEP::Unite();
  if (!t.Handle() || !gep.Handle() || !RM::Unite().Handle()) return;
  TGardePosition gt(t), gg(gep), gr(RM::Unite());
  const std::uint32_t e = Etablissement();
  // Chooses the key that identifies a GEP subject from one import to the next: the matricule in
  // format 4, the code otherwise.
  const bool matricule = WinPreference::InfosBaseCourante().FormatGEP == 4;
  const std::uint32_t defaut = Premier(t);
  for (const std::uint32_t n : Numeros(t)) {
    if (n == defaut) continue;
    const TMatiere m = t.Vue()[n];
    std::uint32_t trouve = 0;
    const std::uint32_t lie = RM::MatiereGEPDeMatiere(n, e);
    if (lie != 0 && RM::AllerALaRelationMatiereMatiereGEP(n, lie)) {
      const TRelationMatiereMatiereGEP r = *RM::Unite().Tampon();
      const TMatiereGEP* g = gep.Vue().Si(lie);
      // The key kept in the relation is compared with the record's. If the link points to record 7
      // but its code is now at record 12, trouve becomes 12 and the relation is made again below.
      if (g && (matricule ? g->Matricule.vue() == r.MatriculeMatiereGEP.vue()
                          : g->Code.vue() == r.CodeMatiereGEP.vue()))
        trouve = lie;
      else if (matricule ? WinMatiereGEP::AllerALaMatiereGEPDeMatricule(e, r.MatriculeMatiereGEP.vue())
                         : WinMatiereGEP::AllerALaMatiereGEPDeCode(e, r.CodeMatiereGEP.vue()))
        trouve = gep.NumeroCourant();
    }
    // The subject's short name is the code GEP gives it.
    if (trouve == 0 && WinMatiereGEP::AllerALaMatiereGEPDeCode(e, m.Code.vue())) trouve = gep.NumeroCourant();
    if (trouve == lie && trouve != 0) {
      Marquer(gep, trouve, WinMatiereGEP::ChampTraite, true);
      continue;
    }
    if (lie != 0 && RM::AllerALaRelationDeMatiereEtEtablissement(n, e))
      RM::SupprimerRelationMatiereMatiereGEPCourante(true);
    if (trouve != 0) {
      const TMatiereGEP g = gep.Vue()[trouve];
      RM::CreerRelationMatiereMatiereGEP(n, trouve, g.Code.vue(), g.Matricule.vue());
      Marquer(gep, trouve, WinMatiereGEP::ChampTraite, true);
    }
  }
  for (const std::uint32_t n : Numeros(gep)) {
    const TMatiereGEP g = gep.Vue()[n];
    if (g.Traite || g.Etablissement != e) continue;
    // The short label is preferred, and the long one serves when it is empty.
    const std::string_view libelle = g.Libelle.size() != 0 ? g.Libelle.vue() : g.LibelleLong.vue();
    // The code is held in 6 characters and the name in 30, and these same texts serve both the
    // creation and the search that follows a refusal.
    ShortString<6> code;
    code = g.Code.vue();
    ShortString<30> nom;
    nom = libelle;
    std::uint32_t matiere = 0;
    // When the creation is refused, a subject of the same label and code is accepted, but only if
    // it has no GEP subject yet in this establishment.
    if (WinMatiere::CreerMatiere(code.vue(), nom.vue())) {
      matiere = t.NumeroCourant();
      // A subject with itself: not twice the same day, for the whole school
      // and every class.
      WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
          matiere, matiere, WinContrainteMatiereClasse::MemeJournee);
      // Makes the new subject current again after the constraint has been created.
      t.AllerA(matiere);
    } else if (WinMatiere::AllerALaMatiereDeLibelleEtCode(nom.vue(), code.vue()) &&
               RM::MatiereGEPDeMatiere(t.NumeroCourant(), e) == 0) {
      matiere = t.NumeroCourant();
    }
    // Neither created nor found: the GEP subject stays unlinked and unmarked.
    if (matiere == 0) continue;
    RM::CreerRelationMatiereMatiereGEP(matiere, n, g.Code.vue(), g.Matricule.vue());
    Marquer(gep, n, WinMatiereGEP::ChampTraite, true);
  }
  for (const std::uint32_t r : Numeros(RM::Unite()))
    if (const auto* l = RM::Unite().Vue().Si(r); l && !gep.Existe(l->MatiereGEP))
      RM::Unite().Supprimer(r, true);
}

// Classes are treated first, then parts of classes, then the divisions nobody took. The last pass
// counts in NombreDivisionsSansClasse the whole divisions that remain.
void CorrespondreDivisions() {
  TTableDe<TDivisionGEP>& gep = WinDivisionGEP::Unite();
  TTableDe<TClasse>& classes = WinClasse::Unite();
  TTableDe<TPartieDeClasse>& parties = WinPartieDeClasse::Unite();
  NombreDivisionsSansClasse = 0;
  if (!gep.Handle() || !classes.Handle()) return;
  TGardePosition gg(gep), gc(classes), gp(parties);
  // The marks of an earlier run are cleared first, because the last pass recognises the divisions
  // left over by their missing mark.
  for (const std::uint32_t n : Numeros(gep))
    if (Retenu(gep.Vue()[n].Etablissement)) gep.Modifier(n, WinDivisionGEP::ChampTraite, false);
  const std::uint32_t defautClasse = ParDefaut(classes);
  std::vector<std::uint32_t> ordre;
  for (auto c = classes.Vue().Curseur(WinClasse::IndexNom); c.Suivant();) ordre.push_back(c.Numero());
  for (const std::uint32_t n : ordre) {
    if (n == defautClasse) continue;
    const TClasse c = classes.Vue()[n];
    if (!Retenu(c.Etablissement)) continue;
    std::uint32_t trouve = 0;
    // A class that names its division is matched by that name alone. Otherwise its own name
    // serves, unless some class claims that division name: if 6B names division 6A, the class 6A
    // does not take it.
    if (c.NomDivisionGEP.size() != 0) {
      if (WinDivisionGEP::AllerALaDivisionGEP(c.Etablissement, false, c.NomDivisionGEP.vue()))
        trouve = gep.NumeroCourant();
    } else if (!WinClasse::ExisteClasseDeNomDivisionGEP(c.Nom.vue()) &&
               WinDivisionGEP::AllerALaDivisionGEP(c.Etablissement, false, c.Nom.vue())) {
      trouve = gep.NumeroCourant();
    }
    // A link found is written even when it is unchanged; only 0 over 0 is skipped.
    if (trouve != c.DivisionGEP || trouve != 0) classes.Modifier(n, WinClasse::ChampDivisionGEP, trouve);
    if (trouve != 0) gep.Modifier(trouve, WinDivisionGEP::ChampTraite, true);
  }
  if (parties.Handle()) {
    const std::uint32_t defautPartie = ParDefaut(parties);
    for (const std::uint32_t n : Numeros(parties)) {
      if (n == defautPartie) continue;
      const TPartieDeClasse p = parties.Vue()[n];
      const TClasse* c = classes.Vue().Si(p.Classe);
      // A part has no fallback on its own name: without a division name it is left alone. Its
      // establishment is that of its class.
      if (!c || !Retenu(c->Etablissement) || p.NomDivisionGEP.size() == 0) continue;
      std::uint32_t trouve = 0;
      if (WinDivisionGEP::AllerALaDivisionGEP(c->Etablissement, true, p.NomDivisionGEP.vue()))
        trouve = gep.NumeroCourant();
      parties.Modifier(n, WinPartieDeClasse::ChampDivisionGEP, trouve);
      if (trouve != 0) gep.Modifier(trouve, WinDivisionGEP::ChampTraite, true);
    }
  }
  NombreDivisionsSansClasse = 0;
  // A division still free goes to the class of its name, if that class has none. The name is
  // stripped of outer spaces and cut to 16 characters for the search.
  for (const std::uint32_t n : Numeros(gep)) {
    const TDivisionGEP d = gep.Vue()[n];
    if (d.Traite || !Retenu(d.Etablissement)) continue;
    std::string nom(d.Nom.vue());
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    while (!nom.empty() && nom.front() == ' ') nom.erase(nom.begin());
    // The search must come first in the condition, as the tests after it read the class it makes
    // current.
    if (WinClasse::AllerALaClasseDeNom(std::string_view(nom).substr(0, 16)) &&
        classes.Tampon()->DivisionGEP == 0 && classes.NumeroCourant() != defautClasse) {
      classes.Modifier(classes.NumeroCourant(), WinClasse::ChampDivisionGEP, n);
      gep.Modifier(n, WinDivisionGEP::ChampTraite, true);
    } else if (!d.Partie) {
      ++NombreDivisionsSansClasse;
    }
  }
}

void ActualiserDivisionsComposantes(std::uint32_t groupe, std::uint32_t groupeGEP) {
  WinGroupe::Unite().AllerA(groupe);
  WinGroupeGEP::Unite().AllerA(groupeGEP);
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [](std::uint8_t genre, std::uint32_t numero) {
        if (genre == WinRelationGroupeComposante::GenreClasse) {
          TTableDe<TClasse>& t = WinClasse::Unite();
          if (const TClasse* c = t.Vue().Si(numero))
            t.Modifier(numero, WinClasse::ChampDivisionGEP, c->DivisionGEP);
        } else if (genre == WinRelationGroupeComposante::GenrePartie) {
          TTableDe<TPartieDeClasse>& t = WinPartieDeClasse::Unite();
          if (const TPartieDeClasse* p = t.Vue().Si(numero))
            t.Modifier(numero, WinPartieDeClasse::ChampDivisionGEP, p->DivisionGEP);
        }
        return false;
      });
}

// Treats the current group, and only if it names a GEP group. When several retained establishments
// have a group of that name, each is tried in record order and the last one has the final say. A
// GEP group with incompatible components undoes the link instead of making it.
bool CorrespondreGroupe() {
  TTableDe<TGroupe>& g = WinGroupe::Unite();
  TTableDe<TGroupeGEP>& gep = WinGroupeGEP::Unite();
  const std::uint32_t groupe = g.NumeroCourant();
  if (groupe == 0 || !gep.Handle() || groupe == ParDefaut(g)) return false;
  const std::string nom(g.Tampon()->NomGroupeGEP.vue());
  if (nom.empty()) return false;
  TGardePosition gg(gep);
  for (const std::uint32_t e : Numeros(WinEtablissement::Unite())) {
    if (!Retenu(e) || !WinGroupeGEP::AllerAuGroupeGEP(e, nom)) continue;
    const std::uint32_t groupeGEP = gep.NumeroCourant();
    if (WinGEP::GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP))
      LierGroupe(groupe, groupeGEP);
    else
      DefaireComposantes(groupe);
  }
  // The group is made current again for the caller, as the calls above may have moved the table.
  g.AllerA(groupe);
  return false;
}

// Brings each course's mode of election into line with those that GEP allows for its subject in
// the formations of its classes. Without any link between subjects and formations there is nothing
// to compare with, and no course is changed.
void CorrespondreModalitesElectionCours() {
  TTableDe<TRelationMatiereMEFGEP>& liens = WinRelationMatiereMEFGEP::Unite();
  TTableDe<TCours>& cours = WinCours::Unite();
  if (!liens.Handle() || liens.Vue().Nombre() == 0 || !cours.Handle()) return;
  const std::uint32_t e = Etablissement();
  TGardePosition gc(cours);
  for (const std::uint32_t n : Numeros(cours)) {
    const TCours k = cours.Vue()[n];
    if (k.StatutCours != WinCours::Enseignement || k.Parente == WinCours::CoursPereDeFils) continue;
    const std::uint32_t matiereGEP = RM::MatiereGEPDeMatiere(k.Matiere, e);
    if (matiereGEP == 0) continue;
    // The modes of each class's formations, intersected over the classes;
    // their union when nothing is common to all.
    std::set<std::uint8_t> commun, tous;
    bool premier = true;
    // A set, so that a class reached through two of its parts counts once.
    std::set<std::uint32_t> classes;
    for (const std::uint32_t l : RC::RelationsDuCours(n)) {
      const TRelationCoursRessource r = RC::Unite().Vue()[l];
      if (r.GenreRessource == RC::Classe) classes.insert(r.Ressource);
      else if (r.GenreRessource == RC::PartieDeClasse)
        classes.insert(WinPartieDeClasse::Unite().Valeur(r.Ressource, &TPartieDeClasse::Classe));
    }
    for (const std::uint32_t c : classes) {
      const std::uint32_t division = WinClasse::Unite().Valeur(c, &TClasse::DivisionGEP);
      std::set<std::uint8_t> modes;
      // A class without division contributes an empty set, which leaves nothing in common and
      // brings the union into use.
      if (division != 0)
        WinRelationDivisionMEFGEP::ParcourirMEFGEPDeLaDivision(division, [&] {
          const std::uint32_t mef = WinRelationDivisionMEFGEP::Unite().Tampon()->MEFGEP;
          for (auto c2 = liens.Vue().Curseur(WinRelationMatiereMEFGEP::IndexMatiereGEP); c2.Suivant();) {
            const TRelationMatiereMEFGEP& r = liens.Vue()[c2.Numero()];
            if (r.MatiereGEP == matiereGEP && r.MEFGEP == mef) modes.insert(r.ModaliteDElection);
          }
          return false;
        });
      tous.insert(modes.begin(), modes.end());
      // The first class gives the starting set, since an intersection begun from an empty one
      // would stay empty.
      if (premier) commun = modes;
      else {
        std::set<std::uint8_t> x;
        std::set_intersection(commun.begin(), commun.end(), modes.begin(), modes.end(),
                              std::inserter(x, x.begin()));
        commun = x;
      }
      premier = false;
    }
    // With modes {1, 2} for one class and {2, 3} for another, only 2 is allowed. With {1} and {3}
    // nothing is common, so 1 and 3 both are.
    const std::set<std::uint8_t>& permis = commun.empty() ? tous : commun;
    // The course is left alone when nothing is known or its mode is already allowed.
    if (permis.empty() || permis.count(k.ModaliteDElection) != 0) continue;
    // The set is ordered, so this takes the lowest allowed value.
    cours.Modifier(n, WinCours::ChampModaliteDElection, *permis.begin());
  }
}

// ---- Services

void ReinitialiserServices() {
  // A pair is noted on both sides, Traite on the record and Apparie on the service, and both must
  // be cleared for the searches that follow. The services are numbered from 1.
  TTableDe<TServiceGEP>& gep = SG::Unite();
  const std::uint32_t e = Etablissement();
  if (gep.Handle())
    for (const std::uint32_t n : Numeros(gep))
      if (gep.Vue()[n].Etablissement == e && gep.Vue()[n].Traite)
        gep.Modifier(n, SG::ChampTraite, false);
  for (std::uint32_t n = 1; n <= WinServi::NombreServicesGEP(); ++n) {
    WinServi::TServiceGEP& s = WinServi::ServiceGEPModifiable(n);
    s.Apparie = 0;
    s.NumeroOrdre = 0;
  }
}

void ChercherServicesExacts() {
  TTableDe<TServiceGEP>& gep = SG::Unite();
  if (!gep.Handle() || WinServi::NombreServicesGEP() == 0) return;
  const std::uint32_t e = Etablissement();
  // When two services share a key, emplace keeps the first; the second is left to the later steps.
  std::map<TCleService, std::uint32_t> parCle;
  for (std::uint32_t n = 1; n <= WinServi::NombreServicesGEP(); ++n) {
    const WinServi::TServiceGEP& s = WinServi::ServiceGEP(n);
    parCle.emplace(TCleService{s.Professeur, s.MatiereGEP, s.ModaliteGEP, s.GenreDivision, s.Division,
                               s.ModaliteDElection},
                   n);
  }
  for (const std::uint32_t n : Numeros(gep)) {
    const TServiceGEP g = gep.Vue()[n];
    if (g.Etablissement != e || g.ProfesseurGEP == 0) continue;
    // The computed services name the base's teacher, so the record's GEP teacher is translated
    // before the keys are compared.
    const std::uint32_t prof = ProfesseurDe(g.ProfesseurGEP);
    if (prof == 0) continue;
    // Records of those kinds carry the GEP group or division itself.
    const TCleService cle{prof, g.MatiereGEP, g.ModaliteGEP,
                          g.TypeGroupe ? WinServi::DivisionGroupeGEP : WinServi::DivisionGEP,
                          g.GroupeGEP, g.ModaliteDElection};
    const auto it = parCle.find(cle);
    // A service takes one record only: a second record with the same key stays unmarked, free for
    // CorrespondreCoursAuxServices.
    if (it == parCle.end() || WinServi::ServiceGEP(it->second).Apparie != 0) continue;
    WinServi::ServiceGEPModifiable(it->second).Apparie = n;
    gep.Modifier(n, SG::ChampTraite, true);
  }
}

// Pairs, course by course, the services that ChercherServicesExacts left alone, by looking through
// the records of the course's teacher. Unlike the exact search, it may link a group to a GEP group
// on the way.
void CorrespondreCoursAuxServices() {
  TTableDe<TServiceGEP>& gep = SG::Unite();
  TTableDe<TCours>& cours = WinCours::Unite();
  if (!gep.Handle() || !cours.Handle() || WinServi::NombreServicesGEP() == 0) return;
  const std::uint32_t e = Etablissement();
  const std::uint32_t cg = ModaliteGEPCG();
  // With one establishment every course is its own.
  const bool multi = WinEtablissement::EstMultiEtablissement();
  TGardePosition gc(cours);
  // The courses of each class and group, in record order of the resource.
  std::map<std::uint32_t, std::vector<std::uint32_t>> deClasse, deGroupe;
  // Built once, to avoid a walk through the relations for each class and group. Courses held by
  // parts of classes alone are not listed.
  for (const std::uint32_t l : Numeros(RC::Unite())) {
    const TRelationCoursRessource& r = RC::Unite().Vue()[l];
    if (r.GenreRessource == RC::Classe) deClasse[r.Ressource].push_back(r.Cours);
    else if (r.GenreRessource == RC::Groupe) deGroupe[r.Ressource].push_back(r.Cours);
  }
  // Tries to pair the service of course n, reached through a class or through a group. It gives up
  // on courses that are not teaching, on parent courses, and on services already paired by an
  // earlier course.
  auto apparier = [&](std::uint32_t n, bool groupePass, std::uint32_t ressource) {
    const TCours k = cours.Vue()[n];
    if (k.StatutCours != WinCours::Enseignement || k.Parente == WinCours::CoursPereDeFils) return;
    if (!cours.AllerA(n) || (multi && !WinCours::CoursCourantDeLEtablissementCourant(true))) return;
    // The records are searched by teacher, so the course must have exactly one over the complete
    // year.
    if (RC::NombreRessourcesDeGenreCoursCourant(RC::Professeur, WinDomaine::AnneeComplete) != 1 ||
        RC::CoursCourantAvecRessourceMultiple(RC::Professeur, WinDomaine::AnneeComplete))
      return;
    const std::uint32_t enr = WinServi::ServiceGEPDuCours(n);
    if (enr == 0 || WinServi::ServiceGEP(enr).Apparie != 0) return;
    const std::uint32_t prof = WinServi::ServiceGEP(enr).Professeur;
    const std::uint32_t profGEP = ProfesseurGEPDe(prof);
    if (profGEP == 0) return;
    const std::uint32_t matiereGEP = RM::MatiereGEPDeMatiere(k.Matiere, e);
    // A modality number below 2 counts as none, and CG stands in for it.
    const std::uint32_t modaliteGEP =
        k.Modalite >= 2 ? WinModalite::Unite().Valeur(k.Modalite, &TModalite::ModaliteGEP) : cg;
    const std::uint32_t cible = groupePass ? WinGroupe::Unite().Valeur(ressource, &TGroupe::GroupeGEP)
                                           : WinClasse::Unite().Valeur(ressource, &TClasse::DivisionGEP);
    std::uint32_t pris = 0;
    TGardePosition gs(gep);
    SG::ParcourirServicesGEPDeProfesseurGEP(profGEP, [&] {
      const TServiceGEP s = *gep.Tampon();
      const std::uint32_t numero = gep.NumeroCourant();
      if (s.Traite || s.Etablissement != e) return false;
      // A teacher without discipline takes that of the record being looked at, whether or not the
      // record fits the course.
      if (WinProfesseur::Unite().Valeur(prof, &TProfesseur::Discipline) == 0 && s.DisciplineGEP != 0) {
        const std::uint32_t d = WinDiscipline::NumeroDisciplineDeDisciplineGEP(s.DisciplineGEP);
        if (d != 0) WinProfesseur::Unite().Modifier(prof, WinProfesseur::ChampDiscipline, d);
      }
      bool convient = s.MatiereGEP == matiereGEP && s.ModaliteGEP == modaliteGEP &&
                      s.ModaliteDElection == k.ModaliteDElection && s.TypeGroupe == groupePass;
      // For a class, the divisions must be the same and not 0; otherwise a class without division
      // would match a record without one.
      if (convient && !groupePass) convient = s.GroupeGEP == cible && cible != 0;
      // For a group, a different GEP group is still accepted if no group holds it and its
      // components are compatible; the group is then linked to it at once.
      if (convient && groupePass && s.GroupeGEP != cible) {
        convient = GroupeGEPLibre(s.GroupeGEP) &&
                   WinGEP::GroupeCompatibleAvecGroupeGEP(ressource, s.GroupeGEP);
        if (convient) LierGroupe(ressource, s.GroupeGEP);
      }
      if (!convient) {
        if (groupePass && s.GroupeGEP != cible) DefaireComposantes(ressource);
        return false;
      }
      pris = numero;
      // True ends the walk, so the first record that fits is taken.
      return true;
    });
    if (pris == 0) return;
    // Only a service whose GEP subject stands for the course's subject.
    {
      TGardePosition gr(RM::Unite());
      if (!RM::AllerALaRelationMatiereMatiereGEP(k.Matiere, matiereGEP)) return;
    }
    for (std::uint32_t c = 1; c <= cours.Vue().Nombre() || c <= n; ++c) {
      // The link goes to the other courses summed in this service too, not to n alone.
      if (!cours.Vue().Si(c) || WinServi::ServiceGEPDuCours(c) != enr) continue;
      WinRelationCoursServiceGEP::CreerRelationCoursServiceGEP(c, pris);
    }
    WinServi::ServiceGEPModifiable(enr).Apparie = pris;
    gep.Modifier(pris, SG::ChampTraite, true);
  };
  // Classes go first: a record they take is marked and no longer offered to the groups.
  for (const auto& [classe, liste] : deClasse)
    for (const std::uint32_t n : liste) apparier(n, false, classe);
  for (const auto& [groupe, liste] : deGroupe)
    for (const std::uint32_t n : liste) apparier(n, true, groupe);
}

// Joins the services that were paired with the same record, adding their durations into the first.
// With services 1 to 4 paired with 50, 0, 50 and 60, the destinations are 1, 2, 1 and 4: service 3
// is added to service 1, and the unpaired service 2 stays by itself.
void FusionnerServices() {
  const std::uint32_t nombre = WinServi::NombreServicesGEP();
  std::vector<std::uint32_t> destination(nombre);
  std::map<std::uint32_t, std::uint32_t> premier;
  for (std::uint32_t n = 1; n <= nombre; ++n) {
    destination[n - 1] = n;
    const std::uint32_t s = WinServi::ServiceGEP(n).Apparie;
    if (s == 0) continue;
    const auto [it, nouveau] = premier.emplace(s, n);
    if (nouveau) continue;
    WinServi::TServiceGEP& garde = WinServi::ServiceGEPModifiable(it->second);
    const WinServi::TServiceGEP& autre = WinServi::ServiceGEP(n);
    garde.TotalDivision += autre.TotalDivision;
    garde.DureeHebdomadaire += autre.DureeHebdomadaire;
    garde.DureePonderee += autre.DureePonderee;
    garde.DureePlacee += autre.DureePlacee;
    destination[n - 1] = it->second;
  }
  // The two numbers are equal only when each service has a record of its own, and then there is
  // nothing to join.
  if (premier.size() != nombre) WinServi::ReduireServicesGEP(destination);
}

// Gives each service its final record in two rounds, first with the same teacher and then with
// whichever teacher; services left without one receive a new order number.
void RelierServices(bool multiEtablissement) {
  TTableDe<TServiceGEP>& gep = SG::Unite();
  if (!gep.Handle()) return;
  // A reference, so that suivant, read after the walk below, sees what was written to the base's
  // number in the meantime.
  std::uint32_t& dernier = WinPreference::InfosBaseCourante().DernierNumeroServiceGEP;
  if (multiEtablissement) dernier = 0;
  const std::uint32_t e = Etablissement();
  std::map<std::tuple<std::uint32_t, bool, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t>,
           std::uint32_t>
      avecProfesseur;
  std::multimap<std::tuple<std::uint32_t, std::uint32_t, bool, std::uint32_t, std::uint8_t>, std::uint32_t>
      sansProfesseur;
  for (const std::uint32_t n : Numeros(gep)) {
    const TServiceGEP s = gep.Vue()[n];
    if (s.Etablissement != e) continue;
    if (s.Traite) gep.Modifier(n, SG::ChampTraite, false);
    // Other imports may stage numbers the GEP reading refuses: they raise
    // nothing.
    if (multiEtablissement && NumeroDeService(s.Matricule.vue())) GEPdeDBF::NoterNumeroService(s.Matricule.vue());
    // The first index keeps one record per key, the second all of them, since several teachers may
    // give the same subject to the same division.
    avecProfesseur.emplace(std::make_tuple(s.ProfesseurGEP, s.TypeGroupe, s.GroupeGEP, s.MatiereGEP,
                                           s.ModaliteGEP, s.ModaliteDElection),
                           n);
    sansProfesseur.emplace(
        std::make_tuple(s.MatiereGEP, s.ModaliteGEP, s.TypeGroupe, s.GroupeGEP, s.ModaliteDElection), n);
  }
  // The records already given, shared by both rounds so that no two services receive the same one.
  std::set<std::uint32_t> traites;
  const std::uint32_t nombre = WinServi::NombreServicesGEP();
  // Brings a service's division to the GEP side: a group or class of the base goes through its
  // link, which may be 0, while the other kinds already hold the GEP number.
  auto cible = [](const WinServi::TServiceGEP& r, bool& groupe) -> std::uint32_t {
    groupe = r.GenreDivision == WinServi::DivisionGroupeGEP || r.GenreDivision == WinServi::DivisionGroupe;
    if (r.GenreDivision == WinServi::DivisionGroupe)
      return WinGroupe::Unite().Valeur(r.Division, &TGroupe::GroupeGEP);
    if (r.GenreDivision == WinServi::DivisionClasse)
      return WinClasse::Unite().Valeur(r.Division, &TClasse::DivisionGEP);
    return r.Division;
  };
  for (std::uint32_t n = 1; n <= nombre; ++n) {
    WinServi::TServiceGEP& r = WinServi::ServiceGEPModifiable(n);
    bool groupe = false;
    const std::uint32_t division = cible(r, groupe);
    const auto it = avecProfesseur.find(std::make_tuple(ProfesseurGEPDe(r.Professeur), groupe, division,
                                                        r.MatiereGEP, r.ModaliteGEP, r.ModaliteDElection));
    // The insertion comes last in the condition, so a record is reserved only once everything else
    // fits. Division 0 is never paired.
    if (it != avecProfesseur.end() && division != 0 && traites.insert(it->second).second) {
      r.Apparie = it->second;
      gep.Modifier(it->second, SG::ChampTraite, true);
    } else {
      r.Apparie = 0;
    }
  }
  std::uint32_t suivant = dernier;
  for (std::uint32_t n = 1; n <= nombre; ++n) {
    WinServi::TServiceGEP& r = WinServi::ServiceGEPModifiable(n);
    if (r.Apparie != 0) continue;
    bool groupe = false;
    const std::uint32_t division = cible(r, groupe);
    // The same search without the teacher, as when a service has passed from one teacher to
    // another. The first record still free is taken.
    const auto [debut, fin] = sansProfesseur.equal_range(
        std::make_tuple(r.MatiereGEP, r.ModaliteGEP, groupe, division, r.ModaliteDElection));
    for (auto it = debut; it != fin && division != 0; ++it)
      if (traites.insert(it->second).second) {
        r.Apparie = it->second;
        gep.Modifier(it->second, SG::ChampTraite, true);
        break;
      }
    // With 120 as the last number, three services left without record get 121, 122 and 123. The
    // base's own number is not advanced here, since suivant is a copy.
    if (r.Apparie == 0) r.NumeroOrdre = ++suivant;
  }
}

// Catches the groups still without GEP group by their own name, where CorrespondreGroupe used the
// GEP group name they carry.
void RelierGroupesGEP() {
  TTableDe<TGroupe>& g = WinGroupe::Unite();
  TTableDe<TGroupeGEP>& gep = WinGroupeGEP::Unite();
  if (!g.Handle() || !gep.Handle()) return;
  TGardePosition gg(g), ggep(gep);
  const std::uint32_t e = Etablissement();
  const std::uint32_t defaut = ParDefaut(g);
  for (const std::uint32_t n : Numeros(g)) {
    const TGroupe groupe = g.Vue()[n];
    if (n == defaut || groupe.GroupeGEP != 0) continue;
    if (!WinGroupeGEP::AllerAuGroupeGEP(e, groupe.Nom.vue())) continue;
    const std::uint32_t groupeGEP = gep.NumeroCourant();
    // A GEP group already held by a group is left to it, even if the names agree.
    if (!GroupeGEPLibre(groupeGEP)) continue;
    if (WinGEP::GroupeCompatibleAvecGroupeGEP(n, groupeGEP))
      LierGroupe(n, groupeGEP);
    else
      DefaireComposantes(n);
  }
}

// Copies the GEP group name of a course's service to its teacher's relation. Courses with no
// teacher or with several are skipped, because the name could not be given to one of them with
// certainty.
void CorrigerNomsDeGroupeDesProfesseurs() {
  TTableDe<TCours>& cours = WinCours::Unite();
  if (!cours.Handle() || !WinRelationCoursServiceGEP::Unite().Handle()) return;
  for (const std::uint32_t n : Numeros(cours)) {
    if (cours.Vue()[n].StatutCours != WinCours::Enseignement) continue;
    const std::vector<std::uint32_t> profs = RC::RelationsDuCours(n, RC::Professeur);
    if (profs.size() != 1) continue;
    const std::string nom = WinRelationCoursServiceGEP::NomGroupeGEPDeCours(n);
    if (nom.empty()) continue;
    // The comparison is made on the 16-character form that would be written.
    ShortString<16> precision;
    precision = nom;
    if (RC::Unite().Vue()[profs.front()].NomGroupe.vue() != precision.vue())
      RC::Unite().Modifier(profs.front(), RC::ChampNomGroupe, precision);
  }
}

// The two hooks declared for ZemDeGEP are filled by that module; the two declared by default may
// stay empty, in which case PreparerCours and CorrespondanceGEP do the work themselves.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("VizDeGEP::Services", "zem_exchange_gep_correspondances", Services,
                     {ZEM_CROCHET(TServices, ImporterNombreDeSemainesGEP, "ZemDeGEP"),
                      ZEM_CROCHET(TServices, EtablissementRetenu, "ZemDeGEP"),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, PreparerCoursPourServices),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, ActualiserAffichage)});
}
// Empties the hooks, after which the calls above fall back on their own behaviour.
void Finaliser() { Services = {}; }

}  // namespace zem::VizDeGEP
