/*
 * Chooses the guardians who get a meeting plan and lays each plan out as report lines. Remplir
 * goes through the students, picks the guardians and hands each plan to TRemplissage::Planning,
 * which adds header, body, legend and blanks from a fresh page on. The header height from
 * LignesEntete feeds the later measures (body position, list split, number of sheets, page label),
 * so one set of options and page layout must serve them all. The model stores expose a shared
 * current record, so the walks copy what they need into locals.
 */
#include "print/meetings-absences/WinImpGrilleRencontreParentsEleves.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "framework/Traduction.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "print/framework/VclQrReport.h"

namespace zem {
namespace WinImpGrilleRencontreParentsEleves {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace DG = DessinGrilleRencontre;

// The introduction and the mail subject use keys registered by
// WinImpGrilleRencontreProfesseur::Initialiser, so that function is needed as well as the one
// here.
const Traduction::TTexte Textes[] = {
    {"FicImpGrilleRencontreParentsElevesImpressionDuPlanningDesRencontres",
     "Impression du planning des rencontres des parents"},
    {"FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents", "Imprimer l'adresse des parents"},
    {"FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre", "Pour enveloppe à fenêtre"},
    {"FicImpGrilleRencontreParentsElevesImpInitPrenomProf", "Initiale du prénom des professeurs"},
    {"FicImpGrilleRencontreParentsElevesAucunEmailRespSaisi",
     "Aucun des responsables destinataires n'a d'adresse e-mail saisie."},
};

// Where each option lies from byte 1004.
constexpr std::size_t OMode = 0, OAdresse = 1, OEnveloppe = 2, ODesiderata = 3, OTexteIntro = 4, OIntroduction = 5,
                      OOccuper = 261, OHeures = 262, OPrenom = 266, OEnvoi = 267, OVides = 268, Taille = 269;

// The same index links a number and its flag, and 1 - j is the other parent; zero means no
// guardian in that slot.
struct TParents {
  std::uint32_t Responsable[2] = {0, 0};
  bool Destinataire[2] = {false, false};
};

TParents ParentsDe(std::uint32_t eleve) {
  TParents p;
  if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve)) return p;
  const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
  p.Responsable[0] = r.Responsable1;
  p.Responsable[1] = r.Responsable2;
  // Tying the flag to a non-zero number lets callers use the number of a recipient without testing
  // it again.
  p.Destinataire[0] = r.Responsable1 != 0 && r.Responsable1Convoque;
  p.Destinataire[1] = r.Responsable2 != 0 && r.Responsable2Convoque;
  return p;
}

std::string Adresse(std::uint32_t responsable) {
  const TResponsable* r = WinResponsable::Unite().Vue().Si(responsable);
  return r ? r->EMail.str() : std::string();
}

}  // namespace

TOptions OptionsParDefaut() {
  TOptions o;
  o.Introduction = Coupe(Traduire("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"), CapaciteIntroduction);
  return o;
}

std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  const auto b = [](bool x) { return static_cast<std::uint8_t>(x ? 1 : 0); };
  v[OMode] = b(o.Grille);
  v[OAdresse] = b(o.AdresseDesParents);
  v[OEnveloppe] = b(o.EnveloppeAFenetre);
  v[ODesiderata] = b(o.Desiderata);
  v[OTexteIntro] = b(o.TexteIntroduction);
  const std::size_t n = std::min(o.Introduction.size(), CapaciteIntroduction);
  // A length byte, then the text: it starts at 6 and its 255 bytes end at 260, just before
  // OOccuper. A longer introduction is cut, or it would overwrite the options behind it.
  v[OIntroduction] = static_cast<std::uint8_t>(n);
  std::memcpy(v.data() + OIntroduction + 1, o.Introduction.data(), n);
  v[OOccuper] = b(o.OccuperEspace);
  const auto heures = static_cast<std::uint32_t>(o.HeuresParPage);
  for (std::size_t i = 0; i < 4; ++i) v[OHeures + i] = static_cast<std::uint8_t>(heures >> (8 * i));
  v[OPrenom] = b(o.PrenomProf);
  // Written as it stands, but a non-zero value is read back as 1.
  v[OEnvoi] = o.ChoixEnvoi;
  v[OVides] = b(o.AvecPlanningsVides);
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& v, const TOptions& defauts) {
  // A block that is too short is refused whole rather than read in part; bytes after the 269th are
  // ignored.
  if (v.size() < Taille) return defauts;
  TOptions o;
  o.Grille = v[OMode] != 0;
  o.AdresseDesParents = v[OAdresse] != 0;
  o.EnveloppeAFenetre = v[OEnveloppe] != 0;
  o.Desiderata = v[ODesiderata] != 0;
  o.TexteIntroduction = v[OTexteIntro] != 0;
  o.Introduction.assign(reinterpret_cast<const char*>(v.data() + OIntroduction + 1),
                        std::min<std::size_t>(v[OIntroduction], CapaciteIntroduction));
  o.OccuperEspace = v[OOccuper] != 0;
  std::uint32_t heures = 0;
  for (std::size_t i = 0; i < 4; ++i) heures |= std::uint32_t{v[OHeures + i]} << (8 * i);
  o.HeuresParPage = DG::HeuresParPageValides(static_cast<std::int32_t>(heures));
  o.PrenomProf = v[OPrenom] != 0;
  o.ChoixEnvoi = v[OEnvoi] != 0 ? 1 : 0;
  o.AvecPlanningsVides = v[OVides] != 0;
  return o;
}

// A window envelope makes the height follow the page, a third of it plus four lines. Otherwise the
// larger of the address and the children counts: with the address, two children and a two-line
// introduction, max(5, 4) + 3 + 7 = 15.
int LignesEntete(const TOptions& o, const TMiseEnPage& mp, int enfants) {
  const int intro = o.TexteIntroduction ? mp.LignesIntroduction + 1 : 0;
  if (mp.Fenetre(o)) return mp.Lignes / 3 + 4 + intro;
  return std::max(5 * (o.AdresseDesParents ? 1 : 0), enfants + 2) + intro + 7;
}

int PositionCorpsPremierePage(const TOptions& o, const TMiseEnPage& mp, int lignesEntete, bool deuxParFeuille) {
  if (o.Grille && !deuxParFeuille) return lignesEntete + 1;
  const int D = o.DesiderataImprimes() ? 1 : 0;
  // With 60 lines, the legend on and a header of 15, this is max(26 + 5, 15) + 1 = 32.
  return std::max((mp.Lignes - 4 * D - 4) / 2 + 5, lignesEntete) + 1;
}

bool PageSuffisante(const TOptions& o, const TMiseEnPage& mp, int lignesEntete) {
  // A list's first page may put its body lower than the header (no higher
  // than the middle); its next pages list from their fourth line.
  if (!o.Grille) return PositionCorpsPremierePage(o, mp, lignesEntete, true) <= mp.Lignes && mp.Lignes >= 4;
  return lignesEntete + 1 + (o.DesiderataImprimes() ? 4 : 0) <= mp.Lignes;
}

DG::TDecoupageListe DecoupageListe(const TOptions& o, const TMiseEnPage& mp, int lignesEntete) {
  return {mp.Lignes - PositionCorpsPremierePage(o, mp, lignesEntete, true) + 1, mp.Lignes - 3};
}

bool DeuxGrillesParFeuille(const TOptions& o, const TMiseEnPage& mp, int pages, int lignesEntete) {
  // Only when the first page's grid, put at the middle, leaves its legend room.
  const int D = o.DesiderataImprimes() ? 1 : 0;
  // Two pages would gain nothing, since the first keeps a sheet to itself.
  return o.Grille && pages > 2 && mp.Portrait &&
         PositionCorpsPremierePage(o, mp, lignesEntete, true) + 4 * D <= mp.Lignes && (mp.Lignes - 4 * D - 4) / 2 > 1;
}

int NombreFeuilles(const TOptions& o, const TMiseEnPage& mp, int pages, int lignesEntete) {
  // Pages after the first go in pairs: five pages take 1 + 5 / 2 = 3 sheets, and four also take 3,
  // the last one being alone.
  return DeuxGrillesParFeuille(o, mp, pages, lignesEntete) ? 1 + pages / 2 : pages;
}

std::pair<int, int> NumeroDePage(const TOptions& o, const TMiseEnPage& mp, const TLignePlanningParents& l, int pages) {
  const int d = NombreFeuilles(o, mp, pages, l.LignesEntete);
  const int joint = l.EstPlanningJoint ? 1 : 0;
  // An appended plan is numbered from the end: with 5 pages in all and 2 of its own, its first
  // page is 1 + (5 - 2) = 4 of 5.
  if (!o.Grille) return {l.Page + (l.NombrePagesListe - d) * joint, l.NombrePagesListe};
  // Both plans of a pair cover the same session with the same header height, so they take the same
  // number of sheets and doubling gives the total.
  const int total = d * (1 + (l.AvecPlanningJoint ? 1 : 0));
  if (DeuxGrillesParFeuille(o, mp, pages, l.LignesEntete)) return {l.Page / 2 + 1 + d * joint, total};
  return {l.Page + d * joint, total};
}

// The set removes duplicates and sorts the numbers, which lets MemesElevesConcernes compare two
// results directly.
std::vector<std::uint32_t> ElevesConcernes(std::uint32_t responsable, std::uint32_t session) {
  std::set<std::uint32_t> classes;
  WinRelationClasseSessionRencontre::ParcourirClassesDeLaSessionRencontre(session, [&] {
    classes.insert(WinRelationClasseSessionRencontre::Unite().Tampon()->PointeurClasse);
    return false;
  });
  std::set<std::uint32_t> eleves;
  WinResponsablesEleve::ParcourirResponsablesElevesDuResponsable(responsable, [&] {
    const std::uint32_t e = WinResponsablesEleve::Unite().Tampon()->Eleve;
    bool concerne = classes.count(WinRelationRessourceEleve::ClasseDeLEleve(e)) != 0;
    // Meetings are searched only when the class does not settle it, and one is enough.
    if (!concerne)
      WinRencontre::ParcourirRencontresDeLEleveDansLaSession(session, e, [&] {
        concerne = true;
        return true;
      });
    if (concerne) eleves.insert(e);
    return false;
  });
  return {eleves.begin(), eleves.end()};
}

bool MemesElevesConcernes(std::uint32_t responsable1, std::uint32_t responsable2, std::uint32_t session) {
  return ElevesConcernes(responsable1, session) == ElevesConcernes(responsable2, session);
}

std::vector<std::uint32_t> RencontresPlacees(std::uint32_t responsable, std::uint32_t session, bool parPlace) {
  struct TPlacee {
    std::int32_t Place;
    std::uint32_t Numero;
  };
  std::vector<TPlacee> v;
  WinRelationRencontreResponsable::ParcourirRencontresDuResponsable(responsable, [&] {
    const TRencontre& r = *WinRencontre::Unite().Tampon();
    if (r.PointeurSessionRencontre == session && WinRencontre::EstPlacee(r.Etat))
      v.push_back({r.Place, WinRencontre::Unite().NumeroCourant()});
    return false;
  });
  // The record number decides between equal places, so the order does not depend on the walk.
  std::sort(v.begin(), v.end(), [parPlace](const TPlacee& a, const TPlacee& b) {
    if (parPlace && a.Place != b.Place) return a.Place < b.Place;
    return a.Numero < b.Numero;
  });
  std::vector<std::uint32_t> n;
  n.reserve(v.size());
  for (const TPlacee& p : v) n.push_back(p.Numero);
  return n;
}

// A grid's pages depend on the session and the hours per page, not on the parent; an unknown
// session gives one page. A list's depend on the placed meetings and on the header height, which
// must be the one used for the layout.
int NombrePages(const TOptions& o, const TMiseEnPage& mp, std::uint32_t responsable, std::uint32_t session,
                int lignesEntete) {
  if (o.Grille) {
    const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(session);
    return s ? DG::NombrePagesGrille(s->DebutSession, s->Duree, o.HeuresParPage) : 1;
  }
  const auto m = static_cast<std::uint32_t>(RencontresPlacees(responsable, session, true).size());
  return DecoupageListe(o, mp, lignesEntete).NombrePages(m);
}

std::string SujetMail(std::uint32_t session) {
  std::string s;
  for (const char* cle : {"FicImpGrilleRencontreParentsElevesPlanningRencontre",
                          "FicImpGrilleRencontreParentsElevesParentsProfesseur", "FicImpDesiderataProfesseurDu"})
    s += Traduire(cle) + " ";
  return s + WinSessionRencontre::JourSessionRencontreEnChaine(session) + " ";
}

namespace {

// The state of one run. NombrePagesListe and Entete outlive a call because an appended plan takes
// them over from the plan before it; TropCourte tells Remplir to give up.
struct TRemplissage {
  TLignesPlanningParents& Lignes;
  const TOptions& O;
  const TMiseEnPage& Mp;
  std::uint32_t Session;
  const TQRVCLReport* Report;
  std::vector<TMailPlanning>* Mails;
  bool TropCourte = false;
  std::int32_t NombrePagesListe = 0, Entete = 0;

  // The planning of one parent on the student's sheet.
  void Planning(std::uint32_t responsable, std::uint32_t eleve, bool avecJoint, bool joint, std::int32_t totalListe) {
    const std::string adresse = Adresse(responsable);
    // A parent refused by the sending mode adds no line; without a report nobody is refused.
    if (Report && !Report->PageAProduire(adresse)) return;
    const int enfants = static_cast<int>(ElevesConcernes(responsable, Session).size());
    if (!joint) {
      NombrePagesListe = 0;
      Entete = LignesEntete(O, Mp, enfants);
    }
    if (!PageSuffisante(O, Mp, Entete)) {
      TropCourte = true;
      return;
    }
    const int P = NombrePages(O, Mp, responsable, Session, Entete);
    if (!O.Grille && P > 1) NombrePagesListe = totalListe;
    const bool S = DeuxGrillesParFeuille(O, Mp, P, Entete);
    const int D = O.DesiderataImprimes() ? 1 : 0;
    const auto L = static_cast<std::uint32_t>(Mp.Lignes);
    const auto moitie = static_cast<std::uint32_t>(std::max(0, (Mp.Lignes - 4 * D - 4) / 2));
    TLignePlanningParents type;
    type.NomResponsable = Coupe(WinResponsable::NomCompletResponsable(responsable), 255);
    type.Responsable = responsable;
    type.Eleve = eleve;
    type.AvecPlanningJoint = avecJoint;
    type.EstPlanningJoint = joint;
    type.NombrePagesListe = NombrePagesListe;
    type.LignesEntete = Entete;
    for (int i = 1; i <= P; ++i) {
      type.Page = i;
      // Odd pages from 3 on continue the sheet opened by the even page before them, so they get no
      // header and must not complete the page first.
      const bool partage = S && i > 1 && i % 2 == 1;
      if (!partage) {
        Lignes.CompleterPage();
        TLignePlanningParents l = type;
        l.Genre = Ligne_Entete;
        Lignes.Ajouter(l);
      }
      // The line, counted from 1, of the last one added: the header's, or on a shared sheet the
      // last blank under the upper grid.
      const std::uint32_t position = (Lignes.Nombre() - 1) % L + 1;
      std::uint32_t corps;
      if (O.Grille && !S)
        corps = static_cast<std::uint32_t>(Entete + 1);
      else if (i == 1)
        corps = static_cast<std::uint32_t>(PositionCorpsPremierePage(O, Mp, Entete, true));
      else
        corps = position + 3;
      if (corps > position + 1) Lignes.AjouterBlancs(corps - position - 1);
      TLignePlanningParents l = type;
      l.Genre = Ligne_Corps;
      Lignes.Ajouter(l);
      if (S && i % 2 == 0 && i != P) {
        if (moitie > 1) Lignes.AjouterBlancs(moitie - 1);
      } else {
        const std::uint32_t p = Lignes.Nombre() % L;
        const std::uint32_t legende = static_cast<std::uint32_t>(4 * D);
        // Pushes the legend down to the last four lines: with 60 lines the blanks end at 56 and
        // the legend starts at 57.
        if (p != 0 && p < L - legende) Lignes.AjouterBlancs(L - legende - p);
        if (D != 0) {
          TLignePlanningParents g = type;
          g.Genre = Ligne_Legende;
          Lignes.Ajouter(g);
        }
        Lignes.CompleterPage();
      }
      // Noted once the lines are in, because the page number comes from their count. Two grids on
      // one sheet give the same number, which is kept once.
      if (Report && Mails && Report->PagePourMail(adresse)) {
        const std::uint32_t page = Report->NombreDePages(Lignes.Nombre());
        if (i == 1) {
          const TResponsable* r = WinResponsable::Unite().Vue().Si(responsable);
          Mails->push_back({SujetMail(Session), adresse, r ? r->Prenoms.str() + " " + r->Nom.str() : std::string(), {}});
        }
        if (!Mails->empty() && (Mails->back().Pages.empty() || Mails->back().Pages.back() != page))
          Mails->back().Pages.push_back(page);
      }
    }
  }
};

}  // namespace

TResultat Remplir(TLignesPlanningParents& lignes, const std::vector<std::uint32_t>& eleves, const TOptions& o,
                  const TMiseEnPage& mp, std::uint32_t session, const TQRVCLReport* report,
                  std::vector<TMailPlanning>* mails) {
  // Planning takes line counts modulo this number, so zero must not reach it.
  if (mp.Lignes <= 0) return TResultat::PageTropCourte;
  TRemplissage r{lignes, o, mp, session, report, mails};
  std::set<std::uint32_t> servis;
  bool fait = false;
  for (const std::uint32_t e : eleves) {
    const TParents p = ParentsDe(e);
    bool aImprimer[2] = {false, false};
    std::uint32_t retenus[2] = {0, 0};
    for (int j = 0; j < 2; ++j) {
      if (!p.Destinataire[j]) continue;
      retenus[j] = p.Responsable[j];
      // Marked as served before the meetings are checked, so a brother or sister does not bring
      // the guardian up again. The pairing with the other parent is thus settled on the first
      // student who leads to the guardian.
      if (!servis.insert(p.Responsable[j]).second) continue;
      aImprimer[j] = o.AvecPlanningsVides || !RencontresPlacees(p.Responsable[j], session, false).empty();
    }
    // The student's sheets in a list, both parents counted with the first's
    // header (a parent that is none counts one page).
    std::int32_t total = 0;
    if (!o.Grille) {
      const int enfants = retenus[0] != 0 ? static_cast<int>(ElevesConcernes(retenus[0], session).size()) : 0;
      const int entete = LignesEntete(o, mp, enfants);
      const DG::TDecoupageListe d = DecoupageListe(o, mp, entete);
      for (const std::uint32_t resp : retenus)
        total += d.NombrePages(resp != 0 ? static_cast<std::uint32_t>(RencontresPlacees(resp, session, true).size()) : 0);
    }
    for (int j = 0; j < 2; ++j) {
      if (!aImprimer[j]) continue;
      const std::uint32_t autre = p.Responsable[1 - j];
      fait = true;
      // The other plan is appended only when that parent is not a recipient and is concerned by
      // different children.
      if (autre != 0 && !p.Destinataire[1 - j] && !MemesElevesConcernes(p.Responsable[j], autre, session)) {
        r.Planning(p.Responsable[j], e, true, false, total);
        r.Planning(autre, e, true, true, total);
      } else {
        r.Planning(p.Responsable[j], e, false, false, total);
      }
      if (r.TropCourte) {
        // The lines of the parents already laid out are dropped too, so a failed run leaves no
        // partial print.
        lignes = TLignesPlanningParents(mp.Lignes);
        return TResultat::PageTropCourte;
      }
    }
  }
  return fait ? TResultat::Fait : TResultat::Rien;
}

bool MailPossible(const std::vector<std::uint32_t>& eleves, std::uint32_t) {
  for (const std::uint32_t e : eleves) {
    const TParents p = ParentsDe(e);
    for (int j = 0; j < 2; ++j)
      if (p.Destinataire[j] && !Adresse(p.Responsable[j]).empty()) return true;
  }
  return false;
}

bool ResponsableSansEMail(const std::vector<std::uint32_t>& eleves, std::uint32_t session) {
  for (const std::uint32_t e : eleves) {
    const TParents p = ParentsDe(e);
    for (int j = 0; j < 2; ++j) {
      if (!p.Destinataire[j]) continue;
      if (Adresse(p.Responsable[j]).empty()) return true;
      const std::uint32_t autre = p.Responsable[1 - j];
      // The same condition as in Remplir, and the two must stay alike: an appended plan is tested
      // against its own parent's address.
      if (autre != 0 && !p.Destinataire[1 - j] && !MemesElevesConcernes(p.Responsable[j], autre, session) &&
          Adresse(autre).empty())
        return true;
    }
  }
  return false;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpGrilleRencontreParentsEleves
}  // namespace zem
