/*
 * Turns a failure of the checker into French sentences, HTML fragments and suggestion lines.
 * Interpreter reads the step and the rules of the failure, picks the matching class and gives it
 * the failure to own and the base to share. From then on the object keeps no other state: each
 * call tests the rule bits again and builds its answer from short texts fetched through T. Those
 * texts come from the table that Initialiser registers, so it has to run before a text is asked
 * for. Many of them are sentence pieces whose spaces and commas the methods rely on when joining
 * them.
 */
#include "solver/coherence/WinCoherenceInterpretation.h"

#include <algorithm>
#include <array>

#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

// The prefix of the unit's keys.
constexpr const char* P = "WinCoherenceInterpretation" "_RS_";

// Spaces and commas at the ends of these texts are part of the assembly. Pieces added inside a
// sentence mostly begin with a space or with ", ", and actions followed by a beneficiary end with
// a space. Texts with %s go through Format, so the number and order of their placeholders must
// match the call that uses them.
const Traduction::TTexte Textes[] = {
    {"WinCoherenceInterpretation_RS_LeProf", "Le professeur"},
    {"WinCoherenceInterpretation_RS_duProf", "du professeur"},
    {"WinCoherenceInterpretation_RS_LesProfs", "Les professeurs"},
    {"WinCoherenceInterpretation_RS_desProfs", "des professeurs"},
    {"WinCoherenceInterpretation_RS_LeCours", "Le cours"},
    {"WinCoherenceInterpretation_RS_duCours", "du cours"},
    {"WinCoherenceInterpretation_RS_LesCours", "Les cours"},
    {"WinCoherenceInterpretation_RS_desCours", "des cours"},
    {"WinCoherenceInterpretation_RS_LaClasse", "La classe"},
    {"WinCoherenceInterpretation_RS_deLaClasse", "de la classe"},
    {"WinCoherenceInterpretation_RS_LesClasses", "Les classes"},
    {"WinCoherenceInterpretation_RS_desClasses", "des classes"},
    {"WinCoherenceInterpretation_RS_LaSalle", "La salle"},
    {"WinCoherenceInterpretation_RS_deLaSalle", "de la salle"},
    {"WinCoherenceInterpretation_RS_LesSalles", "Les salles"},
    {"WinCoherenceInterpretation_RS_desSalles", "des salles"},
    {"WinCoherenceInterpretation_RS_DureeNonPlacee", "ne pourront pas être placées"},
    {"WinCoherenceInterpretation_RS_DureeNonPlacee0", "ne pourront pas être placées"},
    {"WinCoherenceInterpretation_RS_DureeNonPlacee1", "ne pourra pas être placée"},
    {"WinCoherenceInterpretation_RS_NbCoursAPlacer", "Nombre de cours :"},
    {"WinCoherenceInterpretation_RS_DureeAPlacer", "Durée à placer :"},
    {"WinCoherenceInterpretation_RS_DureePlacable", "Durée plaçable :"},
    {"WinCoherenceInterpretation_RS_Tiret", "- "},
    {"WinCoherenceInterpretation_RS_DiminuerIndispos", "Diminuer les indisponibilités "},
    {"WinCoherenceInterpretation_RS_AugmenterMaxH", "Augmenter les maxima horaires "},
    {"WinCoherenceInterpretation_RS_DiminuerPLG", "Diminuer les plages horaires garanties "},
    {"WinCoherenceInterpretation_RS_AugmenterDJT", "Augmenter les demi-journées de travail autorisées "},
    {"WinCoherenceInterpretation_RS_AugmenterLimitesPoids", "Augmenter les limites des poids pédagogiques "},
    {"WinCoherenceInterpretation_RS_DiminuerPoids", "Diminuer les poids pédagogiques de certaines matières "},
    {"WinCoherenceInterpretation_RS_DiminuerCours", "Diminuer la durée des cours "},
    {"WinCoherenceInterpretation_RS_DiminuerCoursCommuns", "Diminuer la durée des cours communs "},
    {"WinCoherenceInterpretation_RS_DiminuerUnCours", "Diminuer la durée du cours"},
    {"WinCoherenceInterpretation_RS_NePasRespecterRecres",
     "Permettre au cours de ne pas respecter les récréations"},
    {"WinCoherenceInterpretation_RS_deCoursOuRessources", "du cours ou de ses ressources"},
    {"WinCoherenceInterpretation_RS_ScinderCours", "Scinder le cours en plusieurs cours"},
    {"WinCoherenceInterpretation_RS_DiminuerContraintesMatieres",
     "Rendre les contraintes matières moins contraignantes "},
    {"WinCoherenceInterpretation_RS_ATropDeCours", " a plus de cours que de places dans la semaine."},
    {"WinCoherenceInterpretation_RS_ATropDIndiposAvecProfs",
     "a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des "
     "indisponibilités communes à tous les professeurs."},
    {"WinCoherenceInterpretation_RS_ATropDIndispos",
     " a trop d'indisponibilités pour permettre le placement de tous ses cours."},
    {"WinCoherenceInterpretation_RS_MaximaHoraires", "Les maxima horaires"},
    {"WinCoherenceInterpretation_RS_desMaximaHoraires", ", des maxima horaires"},
    {"WinCoherenceInterpretation_RS_Journee", " journée"},
    {"WinCoherenceInterpretation_RS_et", " et"},
    {"WinCoherenceInterpretation_RS_Matin", " matin"},
    {"WinCoherenceInterpretation_RS_ApresMidi", " après-midi"},
    {"WinCoherenceInterpretation_RS_PoidsPedagogiques", "Les poids pédagogiques"},
    {"WinCoherenceInterpretation_RS_desPoidsPedagogiques", ", des poids pédagogiques"},
    {"WinCoherenceInterpretation_RS_PlagesLibresGaranties", "Les plages libres garanties"},
    {"WinCoherenceInterpretation_RS_desPlagesLibresGaranties", ", des plages libres garanties"},
    {"WinCoherenceInterpretation_RS_DemiJourneesTravaillees", "Les 1/2 journées de travail"},
    {"WinCoherenceInterpretation_RS_desDemiJourneesTravaillees", ", des 1/2 journées de travail"},
    {"WinCoherenceInterpretation_RS_etDesIndispos", " et des indisponibilités"},
    {"WinCoherenceInterpretation_RS_etDesIndisposAvecProfs",
     " (en comptant les indisponibilités communes à tous les professeurs)"},
    {"WinCoherenceInterpretation_RS_nePermettentPas", " ne permettent pas"},
    {"WinCoherenceInterpretation_RS_LaCombinaisonDes", "La combinaison"},
    {"WinCoherenceInterpretation_RS_nePermetPas", " ne permet pas"},
    {"WinCoherenceInterpretation_RS_DeToutPlacer", " le placement de tous les cours."},
    {"WinCoherenceInterpretation_RS_TropPeuDisposCommunes",
     "%s et %s ont trop peu de disponibilités communes pour permettre le placement de tous "
     "leurs cours communs."},
    {"WinCoherenceInterpretation_RS_TropCoursCommuns",
     "%s et %s ont plus de cours communs que de places dans la semaine."},
    {"WinCoherenceInterpretation_RS_etOu", " et/ou "},
    {"WinCoherenceInterpretation_RS_TropContraintesCroiseesDe",
     "Les contraintes cumulées %s et %s ne permettent pas le placement de tous leurs cours "
     "communs."},
    {"WinCoherenceInterpretation_RS_CoursImplacable", "Le cours ne peut pas être placé"},
    {"WinCoherenceInterpretation_RS_CoursSurDemiJourneeFermee",
     "Le cours est placé sur une demi-journée que l'établissement ne travaille pas, où aucune de "
     "ses ressources ne peut être."},
    {"WinCoherenceInterpretation_RS_DeplacerCours", "Déplacer le cours sur une demi-journée travaillée"},
    {"WinCoherenceInterpretation_RS_DuFait", " du fait"},
    {"WinCoherenceInterpretation_RS_DuFaitDesRecres", " des récréations,"},
    {"WinCoherenceInterpretation_RS_DuFaitDeLaDP", " de la demi-pension,"},
    {"WinCoherenceInterpretation_RS_DuFaitDesIndispos",
     " des indisponibilités du cours et/ou des ressources,"},
    {"WinCoherenceInterpretation_RS_CoursFilsDe", "Cours : fils, "},
    {"WinCoherenceInterpretation_RS_CoursComplexeDe", "Cours : complexe, "},
    {"WinCoherenceInterpretation_RS_CoursSimpleDe", "Cours : simple, "},
    {"WinCoherenceInterpretation_RS_Pere", "père"},
    {"WinCoherenceInterpretation_RS_LesContraintesClasse", "Les contraintes de la classe"},
    {"WinCoherenceInterpretation_RS_LesContraintesCroisees",
     "Les contraintes croisées de la classe et du professeur"},
    {"WinCoherenceInterpretation_RS_LesContraintesClasseEtIntersectonProfs",
     "Les contraintes de la classe et les indisponibilités communes aux professeurs"},
    {"WinCoherenceInterpretation_RS_Matieres", "Matières : "},
};

// Callers give just the end of the key: T("Tiret") looks up WinCoherenceInterpretation_RS_Tiret. A
// suffix used in this code must therefore match an entry of the table letter for letter.
std::string T(const char* suffixe) { return Traduction::Traduire(std::string(P) + suffixe); }

// Works byte by byte on single-byte Windows-1252 text, where a capital and its small letter are 32
// apart: 0xC9 becomes 0xE9. 0xD7 is left alone because it is the multiplication sign, not a
// letter.
std::string Minuscules(std::string s) {
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') c = static_cast<char>(u + 32);
    // Windows-1252 capitals with accents.
    else if (u >= 0xC0 && u <= 0xDE && u != 0xD7) c = static_cast<char>(u + 32);
  }
  return s;
}

// Strips spaces alone, not tabs or line ends. Text made up entirely of spaces gives an empty
// string, which is handled first because substr would throw on npos.
std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return std::string();
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// The limits of a teacher or a class as its record holds them.
struct TValeursRessource {
  // Zero means that no maximum is set; the statement and the suggestions both read it that way.
  std::uint32_t Jour = 0, Matin = 0, ApresMidi = 0;
  // The default of 8 stands for no restriction: the crossed suggestions treat a value below 8 as a
  // limit that could be raised.
  std::int32_t Matins = 8, ApresMidis = 8;
  bool DemiJournee = false;
  std::uint32_t JoursLibres = 0, DemiJoursLibres = 0;
};

// Gives values for teachers and classes alone. Another genre, or a number without a record, gets
// zero hour limits and zero guaranteed free time, but its counts of mornings and afternoons are 0
// and not the default 8, so a test for fewer than 8 holds for it.
TValeursRessource Valeurs(const TBaseVerification& base, std::uint8_t genre, std::uint32_t numero) {
  TValeursRessource v;
  if (genre != GenreProfesseur && genre != GenreClasse) {
    v.Matins = v.ApresMidis = 0;
    return v;
  }
  const TRessourceVerif* r = base.Ressource(genre, numero);
  if (r == nullptr) {
    v.Matins = v.ApresMidis = 0;
    return v;
  }
  const TLimitesVerif& l = r->Limites;
  v.Jour = l.MaxHeuresParJour;
  v.Matin = l.MaxHeuresMatin;
  v.ApresMidi = l.MaxHeuresApresMidi;
  v.Matins = l.MaxMatinsTravailles;
  v.ApresMidis = l.MaxApresMidisTravailles;
  v.DemiJournee = l.TravailEnDemiJournee;
  // Guaranteed free days and half-days are copied for teachers alone. For a class they stay 0, so
  // a suggestion to reduce them never names the class.
  if (genre == GenreProfesseur) {
    v.JoursLibres = l.JoursLibresGarantis;
    v.DemiJoursLibres = l.DemiJoursLibresGarantis;
  }
  return v;
}

}  // namespace

namespace WinCoherenceInterpretation {

// Escapes in a single pass over the source, so the & of an entity just written is not escaped
// again. Apply it once per name: a second call would turn &lt; into &amp;lt;.
std::string EchapperHTML(const std::string& texte) {
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&#39;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

std::uint32_t Crc32(const std::uint8_t* octets, std::size_t taille) {
  // Built once, on the first call, and then shared. Each entry is the CRC of one byte value,
  // worked out bit by bit with the reflected polynomial, which is why the main loop shifts to the
  // right.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // The starting value of all ones and the final inversion are both part of the standard. They
  // cancel out for empty input, which gives 0, while the ASCII text 123456789 gives 0xCBF43926.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < taille; ++i) crc = table[(crc ^ octets[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// With 2 places per hour an hour holds 4 halves, so 6 halves give 6 / 4 = 1 hour and 2 * 60 / 4 =
// 30 minutes, shown as 1h30. Minutes are rounded down when the division is not exact.
std::string TexteDuree(std::int64_t demiPlaces, std::int32_t placesParHeure) {
  // The floor of 1 keeps a base with zero or negative places per hour from causing a division by
  // zero below.
  const std::int64_t parHeure = std::max<std::int32_t>(1, placesParHeure) * std::int64_t{2};
  // The sign is set aside and written as text because the hours alone could lose it: -2 halves at
  // 4 per hour have 0 hours, yet must read -0h30.
  const bool negatif = demiPlaces < 0;
  const std::int64_t v = negatif ? -demiPlaces : demiPlaces;
  const std::int64_t minutes = (v % parHeure) * 60 / parHeure;
  return Format("%s%dh%.2d", std::string(negatif ? "-" : ""), v / parHeure, minutes);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinCoherenceInterpretation

using WinCoherenceInterpretation::EchapperHTML;

// Takes sole ownership of the failure and a share of the base. Neither pointer is tested here, and
// the accessors dereference both, so objects are best made through Interpreter, which refuses null
// ones.
TInterpretationEchec::TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec,
                                           std::shared_ptr<const TBaseVerification> base)
    : echec_(std::move(echec)), base_(std::move(base)) {}

// Takes the failure by value, so it is destroyed when nothing is returned, and the caller cannot
// get it back in either case.
std::unique_ptr<TInterpretationEchec> TInterpretationEchec::Interpreter(
    std::unique_ptr<TVerificateurEchecAcces> echec, std::shared_ptr<const TBaseVerification> base) {
  if (!echec || echec->ReglesPrincipales == 0 || !base) return nullptr;
  // What remains once the plain occupation and unavailability rules are removed. If nothing
  // remains, the failure is a matter of room and goes to an occupation class; any other bit sends
  // it to a limits class. The course and subject steps do not use this split.
  const TRegles reste = echec->ReglesPrincipales & ~Regles::Simple & ~Regles::Indisponibilites;
  switch (echec->Etape) {
    case EtapeOccupation:
    case EtapeEquipes:
      if (reste != 0) return std::make_unique<TInterpretationEchecSimpleMaxima>(std::move(echec), base);
      return std::make_unique<TInterpretationEchecSimpleOccupation>(std::move(echec), base);
    case EtapeServices:
      if (reste != 0) return std::make_unique<TInterpretationEchecCroiseMaxima>(std::move(echec), base);
      return std::make_unique<TInterpretationEchecCroiseOccupation>(std::move(echec), base);
    case EtapeCours:
      return std::make_unique<TInterpretationEchecCoursNonPlacable>(std::move(echec), base);
    case EtapeMatieres:
      return std::make_unique<TInterpretationEchecMatiere>(std::move(echec), base);
    default:
      return nullptr;
  }
}

// The row is the numeric genre and the column the form, so the rows must keep the order of the
// genre codes. Row 3 has no texts and, like genres from 5 up, falls back to the generic wording
// for a resource. forme must lie between 0 and 3, as it is not checked.
std::string TInterpretationEchec::FormeGenre(std::uint8_t genre, int forme) {
  static const char* const cles[5][4] = {
      {"LeProf", "duProf", "LesProfs", "desProfs"},
      {"LeCours", "duCours", "LesCours", "desCours"},
      {"LaClasse", "deLaClasse", "LesClasses", "desClasses"},
      {nullptr, nullptr, nullptr, nullptr},
      {"LaSalle", "deLaSalle", "LesSalles", "desSalles"},
  };
  static const char* const autres[4] = {"La ressource", "de la ressource", "Les ressources",
                                        "des ressources"};
  if (genre < 5 && cles[genre][forme] != nullptr) return T(cles[genre][forme]);
  return autres[forme];
}

// Adds nothing between its parts, so the action must bring its own final space when a beneficiary
// follows: "- " + "Diminuer la durée des cours " + "du professeur".
std::string TInterpretationEchec::Ligne(const std::string& action, const std::string& qui) {
  return T("Tiret") + action + qui;
}

// Capped at 2 because callers need only tell none, one and several apart. The subject statement
// uses the result as an index into an array of three, so the range must not grow.
int TInterpretationEchec::NombreRessourcesAssociees() const {
  const std::size_t n = echec_->RessourcesAssociees.size();
  return n == 0 ? 0 : (n == 1 ? 1 : 2);
}

// Widens each family that is touched to the whole family. Two failures that differ merely in which
// hour maximum was involved then compare equal, whereas a family that appears or disappears still
// shows.
TRegles TInterpretationEchec::ReglesNormalisees() const {
  using namespace Regles;
  TRegles r = R();
  for (const TRegles famille : {Regles::FamilleMaxima, Regles::Indisponibilites, Regles::Simple, Regles::Poids})
    if (Regles::Rencontre(r, famille)) r |= famille;
  // Set from the step and not from the rules, so a failure of the subject step always carries this
  // mark.
  if (echec_->Etape == EtapeMatieres) r |= Regles::Matieres;
  return r;
}

// Built from the rules, the resource concerned, the weeks, and the first associated resource and
// first subject. Durations, courses and further list entries have no part in it, so a correction
// that changes those alone leaves the fingerprint as it was.
std::uint32_t TInterpretationEchec::EmpreinteEchec(const TVerificateurEchecAcces& e) {
  // Every field named counts: 7 + 1 + 4 + 7 + 1 + 4 + 4 bytes.
  std::uint8_t o[28] = {};
  std::size_t i = 0;
  // Writes the n lowest bytes of the value, lowest first, so the result depends neither on the
  // machine's byte order nor on structure padding: 0x01020304 on 4 bytes gives 04 03 02 01. The
  // sizes passed below must add up to the 28 bytes of the buffer, since i is not checked.
  const auto octets = [&](std::uint64_t v, int n) {
    for (int k = 0; k < n; ++k) o[i++] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  octets(e.ReglesPrincipales, 7);
  octets(e.GenreRessource, 1);
  octets(e.Ressource, 4);
  octets(e.Semaines, 7);
  octets(e.GenreAssocie, 1);
  octets(e.RessourcesAssociees.empty() ? 0 : e.RessourcesAssociees.front(), 4);
  octets(e.Matieres.empty() ? 0 : e.Matieres.front(), 4);
  return WinCoherenceInterpretation::Crc32(o, sizeof o);
}

// Replaces the text rather than adding to it. An associated resource gets its own line when it is
// the only one; several are not listed.
void TInterpretationEchec::DetailRessources(std::string& texte) const {
  const auto ligne = [&](std::uint8_t genre, std::uint32_t numero) {
    // A genre beyond the list of names gives an empty label instead of reading past the end.
    const std::string nomGenre = genre < Base().NomsGenres.size() ? Base().NomsGenres[genre] : std::string();
    return Format("<p>%s : %s</p>", EchapperHTML(nomGenre), EchapperHTML(Base().NomRessource(genre, numero)));
  };
  texte = ligne(echec_->GenreRessource, echec_->Ressource);
  if (NombreRessourcesAssociees() == 1)
    texte += ligne(echec_->GenreAssocie, echec_->RessourcesAssociees.front());
}

void TInterpretationEchec::DetailDurees(std::string& texte) const {
  const std::int32_t pph = Base().Geometrie.PlacesParHeure;
  // The durations of the failure are already in halves of a place, so they are passed on without
  // the doubling that the duration of a course needs.
  const std::string A = Rogner(WinCoherenceInterpretation::TexteDuree(echec_->DureeAPlacer, pph));
  const std::string Pl = Rogner(WinCoherenceInterpretation::TexteDuree(
      std::int64_t{echec_->DureeAPlacer} - echec_->DureeNonPlacee, pph));
  const std::string N = Rogner(WinCoherenceInterpretation::TexteDuree(echec_->DureeNonPlacee, pph));
  std::string V = T("DureeNonPlacee");
  // Chooses the form of the verb from the text itself. A second character that is not a digit
  // means a single-digit hour: 1h30 begins with 1 and takes the singular, 0h30 takes the text for
  // zero, and 12h00 is kept out by its second digit and stays plural.
  if (N.size() == 1 || (N.size() > 1 && !(N[1] >= '0' && N[1] <= '9'))) {
    if (!N.empty() && N[0] == '0') V = T("DureeNonPlacee0");
    if (!N.empty() && N[0] == '1') V = T("DureeNonPlacee1");
  }
  texte = Format(
      "<br/><p>%s %d</p><p>%s %s</p><p>%s <Font Color=\"red\">%s</Font></p><p>&raquo; %s %s",
      T("NbCoursAPlacer"), static_cast<std::int32_t>(echec_->Cours.size()), T("DureeAPlacer"), A,
      T("DureePlacable"), Pl, N, V);
}

// ---- Simple occupation

void TInterpretationEchecSimpleOccupation::Enonce(std::string& texte) const {
  // Without the unavailability rule the resource simply has more courses than places. With it, the
  // wording depends on whether several associated resources took part. That variant is the one
  // text of the three without a leading space, so the space is added here.
  texte = FormeGenre(echec_->GenreRessource, 0);
  if (!Indisponibilites())
    texte += T("ATropDeCours");
  else if (NombreRessourcesAssociees() == 2)
    texte += " " + T("ATropDIndiposAvecProfs");
  else
    texte += T("ATropDIndispos");
}

// The advice to shorten the courses is given in all cases, so the list is never empty.
void TInterpretationEchecSimpleOccupation::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  const std::string D1 = FormeGenre(echec_->GenreRessource, 1);
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos"), D1));
  lignes.push_back(Ligne(T("DiminuerCours"), D1));
}

// ---- Simple limits

void TInterpretationEchecSimpleMaxima::Enonce(std::string& texte) const {
  const TRegles r = R();
  // Counts the families to be named before any text is built, because the count decides the
  // wording: one family is the subject of the sentence, several become a list after "La
  // combinaison".
  int n = 0;
  if (Maxima()) ++n;
  if (Poids()) ++n;
  if (Regles::Contient(r, 12)) ++n;
  if (Regles::Contient(r, 13)) ++n;
  if (Indisponibilites()) ++n;
  std::string t;
  if (Maxima()) {
    t += n <= 1 ? T("MaximaHoraires") : T("desMaximaHoraires");
    const TValeursRessource v = Valeurs(Base(), echec_->GenreRessource, echec_->Ressource);
    // Marks the maxima that the record really sets. If the failure involves all of them, the
    // general words are enough; otherwise the ones involved are named. With day and morning limits
    // set and rule 4 alone in the failure, the text becomes "Les maxima horaires journée".
    TRegles m = 0;
    if (v.Jour != 0) m |= Regles::Une(4);
    if (v.Matin != 0) m |= Regles::Une(5);
    if (v.ApresMidi != 0) m |= Regles::Une(6);
    if ((m & ~r) != 0) {
      // Stays empty until a first item is written, so "et" appears between items and not before
      // the first.
      std::string separateur;
      if (Regles::Contient(r, 4)) {
        t += T("Journee");
        separateur = T("et");
      }
      if (Regles::Contient(r, 5)) {
        t += separateur + T("Matin");
        separateur = T("et");
      }
      if (Regles::Contient(r, 6)) t += separateur + T("ApresMidi");
    }
  }
  if (Poids()) t += n <= 1 ? T("PoidsPedagogiques") : T("desPoidsPedagogiques");
  if (Regles::Contient(r, 12)) t += n <= 1 ? T("PlagesLibresGaranties") : T("desPlagesLibresGaranties");
  if (Regles::Contient(r, 13))
    t += n <= 1 ? T("DemiJourneesTravaillees") : T("desDemiJourneesTravaillees");
  // Each list form begins with ", ". Dropping the first comma keeps the space that must follow "La
  // combinaison".
  if (n > 1 && !t.empty()) t.erase(0, 1);
  // The unavailability piece brings its own "et" and so closes the list. Without it, the last
  // comma is replaced: " des maxima horaires, des poids pédagogiques" becomes " des maxima
  // horaires et des poids pédagogiques".
  if (Indisponibilites()) {
    t += T("etDesIndispos");
    ++n;
    if (NombreRessourcesAssociees() == 2) t += T("etDesIndisposAvecProfs");
  } else if (const auto virgule = t.rfind(','); virgule != std::string::npos) {
    t.replace(virgule, 1, T("et"));
  }
  if (n <= 1)
    t += T("nePermettentPas");
  else
    t = T("LaCombinaisonDes") + t + T("nePermetPas");
  texte = t + T("DeToutPlacer");
}

// Tests the same families as the statement, so each cause named there has its remedy here.
void TInterpretationEchecSimpleMaxima::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  const std::string D1 = FormeGenre(echec_->GenreRessource, 1);
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos"), D1));
  if (Maxima()) lignes.push_back(Ligne(T("AugmenterMaxH"), D1));
  if (Regles::Contient(R(), 12)) lignes.push_back(Ligne(T("DiminuerPLG"), D1));
  if (Regles::Contient(R(), 13)) lignes.push_back(Ligne(T("AugmenterDJT"), D1));
  if (Poids()) {
    // Named without a beneficiary, unlike the line that follows it.
    lignes.push_back(Ligne(T("AugmenterLimitesPoids")));
    lignes.push_back(Ligne(T("DiminuerPoids"), D1));
  }
  lignes.push_back(Ligne(T("DiminuerCours"), D1));
}

// ---- Crossed occupation

void TInterpretationEchecCroiseOccupation::Enonce(std::string& texte) const {
  // Both texts take the two resources in the same order. The second stands in mid-sentence, so its
  // capital is lowered: "Le professeur et la classe ont trop peu de disponibilités communes".
  texte = Format(Indisponibilites() ? T("TropPeuDisposCommunes") : T("TropCoursCommuns"),
                 FormeGenre(echec_->GenreRessource, 0),
                 Minuscules(FormeGenre(echec_->GenreAssocie, 0)));
}

void TInterpretationEchecCroiseOccupation::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  const std::string D1 = FormeGenre(echec_->GenreRessource, 1);
  const std::string D2 = FormeGenre(echec_->GenreAssocie, 1);
  // Either resource may give way, hence "et/ou". The common courses belong to both, so the next
  // line uses "et", whose text has no final space and needs one added.
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos"), D1 + T("etOu") + D2));
  lignes.push_back(Ligne(T("DiminuerCoursCommuns"), D1 + T("et") + " " + D2));
}

// ---- Crossed limits

void TInterpretationEchecCroiseMaxima::Enonce(std::string& texte) const {
  // Uses the genitive forms, as the sentence speaks of the constraints of both: "du professeur et
  // de la classe".
  texte = Format(T("TropContraintesCroiseesDe"), FormeGenre(echec_->GenreRessource, 1),
                 FormeGenre(echec_->GenreAssocie, 1));
}

void TInterpretationEchecCroiseMaxima::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  const std::string D1 = FormeGenre(echec_->GenreRessource, 1);
  const std::string D2 = FormeGenre(echec_->GenreAssocie, 1);
  // The limits are read so that advice can be aimed at the resource that has something to change.
  // On the associated side, the first resource alone is looked at.
  const TValeursRessource v1 = Valeurs(Base(), echec_->GenreRessource, echec_->Ressource);
  const TValeursRessource v2 =
      Valeurs(Base(), echec_->GenreAssocie,
              echec_->RessourcesAssociees.empty() ? 0 : echec_->RessourcesAssociees.front());
  // Names whichever side passes the test: D1, D2, or both joined by "et/ou". If the teacher has a
  // day maximum and the class has none, the line reads "Augmenter les maxima horaires du
  // professeur". If neither passes, the line is left without a beneficiary.
  const auto qui = [&](auto&& test) {
    std::string w = test(v1) ? D1 : std::string();
    if (test(v2)) w = w.empty() ? D2 : w + T("etOu") + D2;
    return w;
  };
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos"), D1 + T("etOu") + D2));
  if (Maxima())
    lignes.push_back(Ligne(T("AugmenterMaxH"), qui([](const TValeursRessource& v) {
                             // Added in 64 bits so that large 32-bit values cannot wrap round to 0
                             // and look like no limit.
                             return std::uint64_t{v.Jour} + v.Matin + v.ApresMidi > 0;
                           })));
  if (Regles::Contient(R(), 12))
    lignes.push_back(Ligne(T("DiminuerPLG"), qui([](const TValeursRessource& v) {
                             return std::uint64_t{v.JoursLibres} + v.DemiJoursLibres > 0;
                           })));
  if (Regles::Contient(R(), 13))
    lignes.push_back(Ligne(T("AugmenterDJT"), qui([](const TValeursRessource& v) {
                             // Any one of the three restrictions is enough: fewer mornings or
                             // afternoons than the default, or work limited to half-days.
                             return v.Matins < 8 || v.ApresMidis < 8 || v.DemiJournee;
                           })));
  if (Poids()) {
    lignes.push_back(Ligne(T("AugmenterLimitesPoids")));
    lignes.push_back(Ligne(T("DiminuerPoids")));
  }
  lignes.push_back(Ligne(T("DiminuerCoursCommuns"), D1 + T("et") + " " + D2));
}

// ---- Course without a place

void TInterpretationEchecCoursNonPlacable::Enonce(std::string& texte) const {
  // Comes first because this course already has a place, so the general statement that it cannot
  // be placed would not fit.
  if (SurDemiJourneeFermee()) {
    texte = T("CoursSurDemiJourneeFermee");
    return;
  }
  std::string t = T("CoursImplacable");
  // The plain occupation rule is not worded as a cause, so it is removed before deciding whether
  // to write "du fait".
  const TRegles c = R() & ~Regles::Simple;
  if (c != 0) t += T("DuFait");
  if (Regles::Contient(c, 20)) t += T("DuFaitDesRecres");
  if (Regles::Rencontre(c, Regles::Midi)) t += T("DuFaitDeLaDP");
  if (Regles::Rencontre(c, Regles::Indisponibilites)) t += T("DuFaitDesIndispos");
  // Each cause ends with a comma, and the last one becomes the full stop: "du fait des
  // récréations," ends as "du fait des récréations.". With no cause there is no comma, and the
  // stop is added instead.
  if (!t.empty() && t.back() == ',')
    t.back() = '.';
  else
    t += ".";
  texte = t;
}

void TInterpretationEchecCoursNonPlacable::DetailRessources(std::string& texte) const {
  // For this kind of failure, Ressource holds the number of a course, not of a teacher or a class.
  const TCoursVerif* c = Base().CoursNumero(echec_->Ressource);
  if (c == nullptr) {
    texte = "<p></p>";
    return;
  }
  const std::int32_t pph = Base().Geometrie.PlacesParHeure;
  const TSemaines semaines = echec_->Semaines;
  std::vector<std::string> professeurs, classes;
  std::uint32_t nbProfs = 0, nbClasses = 0, nbParties = 0;
  for (const TLienVerif& l : c->Liens) {
    // Skips links that share no week with the failure, so resources present in other weeks are
    // neither named nor counted.
    if ((l.Semaines & semaines) == 0) continue;
    if (l.Genre == GenreProfesseur) {
      ++nbProfs;
      professeurs.push_back(Base().NomRessource(l.Genre, l.Ressource));
    } else if (l.Genre == GenreClasse || l.Genre == GenrePartieDeClasse) {
      // Classes and parts of classes share one list of names but are counted apart, so one class
      // with one part does not make the course complex.
      ++(l.Genre == GenreClasse ? nbClasses : nbParties);
      classes.push_back(Base().NomRessource(l.Genre, l.Ressource));
    }
  }
  // Co-teaching rules out the complex label however many resources there are. Below, a child
  // course is labelled as such before this result is looked at.
  const bool complexe = !c->CoEnseignement && (nbProfs > 1 || nbClasses > 1 || nbParties > 1);
  std::string t = c->Parente == CoursFils ? T("CoursFilsDe")
                  : complexe              ? T("CoursComplexeDe")
                                          : T("CoursSimpleDe");
  // The duration of a course is in whole places while TexteDuree expects halves, hence the
  // doubling. At 2 places per hour, a course of 3 places gives 6 halves, or 1h30.
  t += WinCoherenceInterpretation::TexteDuree(std::int64_t{c->Duree} * 2, pph);
  if (c->Parente == CoursFils) {
    // If the parent is not found, its duration is shown as 0 and the rest of the line is still
    // produced.
    const TCoursVerif* pere = Base().CoursNumero(c->CoursPere);
    t += " (" + T("Pere") + " " +
         WinCoherenceInterpretation::TexteDuree(std::int64_t{pere != nullptr ? pere->Duree : 0} * 2, pph) + ")";
  }
  if (c->Periode != SemaineAB) t += ", " + EchapperHTML(c->LibelleSemaine);
  // Each name is escaped before joining, so the result can go into the paragraph as it is and must
  // not be escaped again.
  const auto joindre = [](const std::vector<std::string>& noms) {
    std::string r;
    for (const std::string& n : noms) r += (r.empty() ? "" : ", ") + EchapperHTML(n);
    return r;
  };
  const std::string p = joindre(professeurs), k = joindre(classes);
  if (!p.empty() || !k.empty()) t += " : " + p + (!p.empty() && !k.empty() ? ", " : "") + k;
  texte = "<p>" + t + "</p>";
}

void TInterpretationEchecCoursNonPlacable::DetailDurees(std::string& texte) const {
  // A single course is concerned, so the number of courses and the split between placeable and not
  // placed are left out.
  texte = Format("<p>%s %s</p>", T("DureeAPlacer"),
                 Rogner(WinCoherenceInterpretation::TexteDuree(echec_->DureeAPlacer,
                                                               Base().Geometrie.PlacesParHeure)));
}

// Requires rule 52 and nothing else. If another rule is present, the failure is worded as an
// ordinary course that cannot be placed.
bool TInterpretationEchecCoursNonPlacable::SurDemiJourneeFermee() const {
  return R() == Regles::Une(52);
}

void TInterpretationEchecCoursNonPlacable::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  // Moving the course is the one remedy offered here; shortening or splitting it would leave it on
  // the closed half-day.
  if (SurDemiJourneeFermee()) {
    lignes.push_back(Ligne(T("DeplacerCours")));
    return;
  }
  if (Regles::Contient(R(), 20)) lignes.push_back(Ligne(T("NePasRespecterRecres")));
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos"), T("deCoursOuRessources")));
  lignes.push_back(Ligne(T("DiminuerUnCours")));
  lignes.push_back(Ligne(T("ScinderCours")));
}

// ---- Subject constraints

void TInterpretationEchecMatiere::Enonce(std::string& texte) const {
  // Indexed by the number of associated resources: none speaks of the class alone, one of the
  // class and the teacher, several of the unavailability common to the teachers.
  static const char* const debuts[3] = {"LesContraintesClasse", "LesContraintesCroisees",
                                        "LesContraintesClasseEtIntersectonProfs"};
  texte = T(debuts[NombreRessourcesAssociees()]) + T("nePermettentPas") + T("DeToutPlacer");
}

void TInterpretationEchecMatiere::DetailRessources(std::string& texte) const {
  // Must run before the subjects are added, because the base method assigns the text and would
  // erase anything already in it.
  TInterpretationEchec::DetailRessources(texte);
  std::string noms;
  for (const std::uint32_t m : echec_->Matieres) {
    // A subject number beyond the list of names gives an empty name instead of an access out of
    // range.
    const std::string nom = m < Base().NomsMatieres.size() ? Base().NomsMatieres[m] : std::string();
    noms += (noms.empty() ? "" : ", ") + EchapperHTML(nom);
  }
  texte += "<p>" + T("Matieres") + noms + "</p>";
}

// Starts with the subject constraints, the cause specific to this step, then adds a remedy for
// each other family present. No line names a beneficiary.
void TInterpretationEchecMatiere::Suggestions(std::vector<std::string>& lignes) const {
  lignes.clear();
  lignes.push_back(Ligne(T("DiminuerContraintesMatieres")));
  if (Indisponibilites()) lignes.push_back(Ligne(T("DiminuerIndispos")));
  if (Maxima()) lignes.push_back(Ligne(T("AugmenterMaxH")));
  if (Regles::Contient(R(), 12)) lignes.push_back(Ligne(T("DiminuerPLG")));
  if (Regles::Contient(R(), 13)) lignes.push_back(Ligne(T("AugmenterDJT")));
  if (Poids()) {
    lignes.push_back(Ligne(T("AugmenterLimitesPoids")));
    lignes.push_back(Ligne(T("DiminuerPoids")));
  }
  lignes.push_back(Ligne(T("DiminuerCours")));
}

}  // namespace zem
